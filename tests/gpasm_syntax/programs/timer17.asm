; PIC17C42: TMR0 with prescaler, toggle RB0 from the interrupt
	LIST P=17C42, R=DEC
	INCLUDE "p17c42.inc"
	__CONFIG _XT_OSC & _WDT_OFF & _MC_MODE

FLAGS	equ	0x21

	org	0x0000
	goto	start
	org	0x0010		; TMR0 overflow
	goto	t0isr

	org	0x0030
start:	movlw	0x0E		; 1:256
	movwf	T0STA
	movlb	0
	clrf	DDRB, f
	bsf	INTSTA, T0IE
	bcf	CPUSTA, GLINTD
loop:	btfss	FLAGS, 0
	goto	loop
	bcf	FLAGS, 0
	btg	PORTB, 0
	goto	loop

t0isr:	bsf	FLAGS, 0
	retfie

	END
