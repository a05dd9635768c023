; Where blocks end: a macro body at its first ENDM, a CBLOCK at a line that
; holds more than names, the program at an END that a macro brings.  (gpasm
; counts one line too few after an error inside a CBLOCK: nothing after it is
; announced.)
	list	p=16f84a
outer	macro
inner	macro
	endm
	endm			; E145
stop	macro
	end			; E212
	endm
	nop			; expect 0000
	cblock	0x20
one
	org	0x10		; E1102
	endc
	stop
	sleep
