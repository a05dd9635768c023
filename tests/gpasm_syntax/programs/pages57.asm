; 16C57: code spread over four pages, calls across pages with pagesel
; and lcall; bank switching of the file registers with banksel.
	list	p=16c57
	#include <p16c57.inc>
	__config _XT_OSC & _WDT_OFF & _CP_OFF

	cblock	0x10
	cnt
	endc
far_var	equ	0x30		; bank 1
far2	equ	0x50		; bank 2

	org	0x7FF
	goto	reset_v

	org	0x000
reset_v
	clrf	FSR
	pagesel	sub1
	call	sub1
	pagesel	$
	lcall	sub2
	pagesel	main
	goto	main

main	banksel	far_var
	movlw	5
	movwf	far_var
	banksel	far2
	clrf	far2
	banksel	cnt
	incf	cnt,f
	lgoto	sub3

	org	0x200
sub1	movlw	0x11
	retlw	1

	org	0x400
sub2	nop
	retlw	2

	org	0x600
sub3	pagesel	reset_v
	goto	reset_v
	end
