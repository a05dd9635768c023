; 12F509: pseudo instructions the old code libraries love
	list	p=12f509
	#include <p12f509.inc>
	__config _MCLRE_ON & _CP_OFF & _WDT_ON & _XT_OSC

	cblock	0x07
	a
	b
	endc
	cblock	0x30		; bank 1 of the 12F509
	far
	endc

	org	0
	goto	main
sub	movfw	a
	tstf	b
	skpz
	return
	clrc
	setc
	clrz
	setz
	skpc
	skpnc
	skpdc
	skpndc
	clrdc
	setdc
	negf	a,f
	addcf	a,f
	subcf	b,w
	adddcf	a,f
	subdcf	a,f
	retlw	0
main	call	sub
	bz	main
	bnz	main
	bc	main
	bnc	main
	bdc	main
	bndc	main
	b	far_code
	banksel	far
	clrf	far
	banksel	a
	lcall	far_code
	lgoto	far_code
	org	0x200
far_code
	nop
	pagesel	main
	goto	main
	end
