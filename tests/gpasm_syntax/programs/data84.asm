; data directives on the 14-bit core
	list	p=16f84a
	#include <p16f84a.inc>
	__config _CP_OFF & _WDT_OFF & _RC_OSC

	org	0
	goto	start
	dw	0x1234, 0x3FFF, 0
	data	"AB", 7
	db	1, 2, 3
	db	"hello"
	da	"abcd"
	dt	"xy", 1, 2, 'z'
	fill	0x3FFF, 3
	fill	(nop), 2
start	nop
	res	4
	movlw	-1
	movlw	~0x0F & 0xFF
	retlw	-.5
	sublw	.10
	xorlw	0xFF
	addlw	$ & 0xFF
	movlw	high(start)
	movlw	low(start)
	org	0x2100
	de	1, 2, "ee", 0xAB
	end
