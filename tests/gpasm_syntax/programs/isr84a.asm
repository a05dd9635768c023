; TMR0 interrupt with context saving, toggles RB1 every 32 overflows
	list	p=16f84a
	#include "p16f84a.inc"
	__CONFIG _HS_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
	errorlevel -302

w_temp		equ	0x20
status_temp	equ	0x21
ticks		equ	0x22

	org	0x0000
	goto	Start

	org	0x0004
ISR:
	movwf	w_temp			; save W
	swapf	STATUS,w
	movwf	status_temp		; save STATUS
	btfss	INTCON,T0IF
	goto	ISR_exit
	bcf	INTCON,T0IF
	decfsz	ticks,f
	goto	ISR_exit
	movlw	.32
	movwf	ticks
	movlw	b'00000010'
	xorwf	PORTB,f
ISR_exit:
	swapf	status_temp,w
	movwf	STATUS
	swapf	w_temp,f
	swapf	w_temp,w
	retfie

Start:
	clrf	PORTB
	bsf	STATUS,RP0
	clrf	TRISB
	movlw	b'10000111'		; prescaler 1:256 on TMR0
	movwf	OPTION_REG
	bcf	STATUS,RP0
	movlw	d'32'
	movwf	ticks
	bsf	INTCON,T0IE
	bsf	INTCON,GIE
Idle:	goto	Idle

	END
