; main program that uses two library includes which include the header again
	list	p=16f84a
	#include <p16f84a.inc>
	__config _XT_OSC & _WDT_OFF & _CP_OFF

	cblock	0x0C
	flags
	endc

	#include "delays.inc"
	#include "lcdlib.inc"
	#include "delays.inc"

	org	0
	goto	start

delay_ms			; W milliseconds at 4 MHz
	movwf	dly_b
dm1	movlw	.249
	movwf	dly_a
dm2	nop
	decfsz	dly_a,f
	goto	dm2
	decfsz	dly_b,f
	goto	dm1
	return

start	lcd_init
	DELAY_MS .100
	movlw	dly_a
	movlw	dly_b
	goto	start
	end
