; adc_12f675.asm - a PIC12F675 on its internal oscillator, calibrated with
; the value the factory keeps in a RETLW at the last word of program
; memory, that reads a potentiometer on GP0/AN0 with its 10-bit A/D
; converter and lights an LED on GP2 while the reading is above half
; scale.  GP1 blinks once per conversion.
	list	p=12f675
	#include <p12f675.inc>
	__config _CPD_OFF & _CP_OFF & _BODEN_ON & _MCLRE_OFF & _PWRTE_ON & _WDT_OFF & _INTRC_OSC_NOCLKOUT
	errorlevel -302		; bank 1 is selected with RP0

#define	LED	GPIO,2
#define	BLINK	GPIO,1

	cblock	0x20
	pause
	endc

	org	0
	bsf	STATUS,RP0
	call	0x3FF		; the factory's calibration value
	movwf	OSCCAL
	movlw	b'00000001'	; GP0 in, the rest out
	movwf	TRISIO
	movlw	b'00010001'	; Fosc/8, AN0 analog
	movwf	ANSEL
	bcf	STATUS,RP0
	movlw	7
	movwf	CMCON		; comparator off
	movlw	b'00000001'	; left justified, VDD reference, AN0, ADON
	movwf	ADCON0
	clrf	GPIO

measure	call	settle
	bsf	ADCON0,GO
busy	btfsc	ADCON0,GO
	goto	busy
	movlw	1 << 1
	xorwf	GPIO,f		; toggle GP1
	btfss	ADRESH,7	; the top bit: above half scale
	goto	dark
	bsf	LED
	goto	measure
dark	bcf	LED
	goto	measure

; The acquisition time after a channel change: about 20 us.
settle	movlw	6
	movwf	pause
s_loop	decfsz	pause,f
	goto	s_loop
	return

	end
