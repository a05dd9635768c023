; binary counter on port B, PIC16C54, RC oscillator
; counts up every ~100ms
	LIST	P=16C54, R=DEC
	INCLUDE	"p16c54.inc"
	__config _RC_OSC & _WDT_OFF & _CP_OFF

COUNT	equ	0x08
DLY1	equ	0x09
DLY2	equ	0x0A

	org	0x1FF
	goto	start		; reset vector on the 16C54

	org	0
start:	movlw	0
	tris	PORTB		; all outputs
	clrf	COUNT
again:	movf	COUNT,W
	movwf	PORTB
	call	wait
	incf	COUNT,F
	goto	again

wait:	movlw	100
	movwf	DLY2
w1:	movlw	250
	movwf	DLY1
w2:	nop
	decfsz	DLY1,F
	goto	w2
	decfsz	DLY2,F
	goto	w1
	retlw	0

	end
