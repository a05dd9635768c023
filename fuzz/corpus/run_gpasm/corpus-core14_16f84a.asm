; The PIC16F84A: the 14-bit core with its header, BANKSEL, the EEPROM data
; at 0x2100 and the configuration word.
	list	p=16f84a
	#include <p16f84a.inc>
	#include <p16f84a.inc>
; Names of the header defined again with their values, as old programs do.
W	equ	0
STATUS	equ	3
T0IF	set	2
	__config _HS_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF ; expect 3FF2
	__idlocs 0x12345	; expect 0002 0003 0004 0005 M304
	cblock	0x0C
	count
	value:2
	endc
	org	0
	goto	start		; expect 2805
	org	4
	retfie			; expect 0009
start	banksel	TRISB		; expect 1683
	clrf	TRISB		; expect 0186 M302
	movlw	~(1 << T0CS)	; expect 30DF
	movwf	OPTION_REG	; expect 0081 M302
	banksel	PORTB		; expect 1283
	clrf	PORTB		; expect 0186
	movlw	0x10		; expect 3010
	movwf	EEADR		; expect 0089
	bsf	STATUS,RP0	; expect 1683
	bsf	EECON1,RD	; expect 1408 M302
	bcf	STATUS,RP0	; expect 1283
	movf	EEDATA,w	; expect 0808
	movwf	value+1		; expect 008E
	incf	count,f		; expect 0A8C
	btfsc	INTCON,T0IF	; expect 190B
	bcf	INTCON,T0IF	; expect 110B
	movwf	TRISA		; expect 0085 M302
	movwf	0x50		; expect 00D0 W219
	goto	start		; expect 2805
	org	0x2100
ee_msg	de	"OK", 1, 2	; expect 004F 004B 0001 0002
; DE keeps a byte of each value.
ee_tab	de	0x1FF, -1, 0x345 ; expect 00FF 00FF 0045
	dw	0x1234		; expect 1234
	org	0x40
	movlw	low ee_tab	; expect 3004
	fill	(bz $), 3	; expect 1903 2842 1903 2844 1903 2846
	fill	(movfw 5), 2	; expect 0805 0805
	fill	(lgoto 0x10), 2	; expect 2810 2810 M312 M312
	nop			; expect 0000
	end
