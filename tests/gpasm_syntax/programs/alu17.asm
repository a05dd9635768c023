; PIC17C42 instruction tour: the 16-bit core's arithmetic and skips
	list	p=17c42
	include	<p17c42.inc>
	__config _XT_OSC & _WDT_OFF & _MP_MODE
	radix	dec

	cblock	0x1A
	acc
	tmp
	cnt
	hi, lo
	endc

	org	0
	goto	start

	org	0x28
start:	clrf	acc, 1
	setf	tmp, 0
	movlw	10
	movwf	cnt
lp:	addwf	acc, f
	addwfc	tmp, w
	rlcf	acc, f
	rrcf	acc, w
	rlncf	tmp, f
	rrncf	tmp, f
	comf	acc, f
	negw	acc, f
	daw	acc, w
	swapf	tmp, f
	dcfsnz	cnt, f
	goto	out
	infsnz	tmp, f
	nop
	cpfsgt	acc
	nop
	cpfslt	acc
	nop
	tstfsz	tmp
	btg	acc, 3
	decfsz	cnt, f
	goto	lp
out:	movpf	acc, hi
	movfp	tmp, WREG
	tablwt	1, 0, hi
	tlwt	0, lo
	tablrd	0, 1, hi
	tlrd	1, lo
	retlw	0x55
	sublw	3
	andlw	0xF0
	iorlw	0x0F
	xorlw	0xAA
	addlw	1
	movlb	2
	lcall	subr
	call	subr
	return
subr:	retfie
	end
