; A configuration word whose names the header below defines, as most old
; programs write it; pass 2 finds its value.
	list	p=16f84a
	__CONFIG _CP_OFF & _XT_OSC & _WDT_OFF & OPTIONS ; expect 3FF9
	#include <p16f84a.inc>
	movlw	OPTIONS		; expect 30FF W202
	nop			; expect 0000
OPTIONS	equ	0x3FFF
	end
