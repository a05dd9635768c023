; A PIC16F628A program whose include lines were written on another machine:
; no space before the file's name, and a Windows path to its own include
; file, which picmac finds beside it by the path's last component (231).
	list	p=16f628a
	INCLUDE<p16f628a.inc>				; gpasm: INCLUDE <p16f628a.inc>
	#include "C:\PROYECTO\PINES.INC"		; W231 gpasm: #include "pines.inc"
	__config _CP_OFF & _INTOSC_OSC_NOCLKOUT & _WDT_OFF & _LVP_OFF & _MCLRE_OFF

	org	0
	movlw	0x07
	movwf	CMCON
	bsf	STATUS, RP0
	movlw	~(1 << LED_PIN)
	movwf	TRISB ^ 0x80				; M302
	bcf	STATUS, RP0
bucle	bsf	LED_PORT, LED_PIN
	bcf	LED_PORT, LED_PIN
	goto	bucle
	end
