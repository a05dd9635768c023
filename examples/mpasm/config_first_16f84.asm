; A PIC16F84 program as many were written: the configuration word comes
; before the header whose settings it names.  Its value is found in the
; second pass.  Names and mnemonics come in the case mixes of their time.
	LIST P=16F84
	__CONFIG _CP_OFF & _XT_OSC & _WDT_OFF
	Include "p16f84.inc"
Counter	equ	0x0C
	ORG	0x000
	Clrf	Counter
Loop	Incf	Counter, F
	Movf	Counter, W
	Movwf	PORTB
	GOTO	Loop
	end
