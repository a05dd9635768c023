; Directives and instructions given too few, too many or the wrong
; arguments: what gpasm refuses, and what it takes with a warning.
	list	p=16f84a
	cblock			; M313
	first
	b
clrf				; W203
	endc
	movlw	first		; expect 3000
	movlw	b		; expect 3001
	movlw	clrf		; expect 3002
	nop	1		; expect 0000 W211
	clrw	,		; expect 0103 W211
	sleep	undefined_name	; expect 0063 W211
	option	+		; E1102
	messg			; E128
	messg	"a", "b"	; E127
	messg	abc		; E124
	error			; E128
	error	"a" "b"		; E1102
	title			; E128
	subtitle		; E128
	page	1		; E127
	expand	1		; E127
	noexpand 1		; E127
	space	1, 2		; E127
	space	movlw 4		; E1102
	space	"x"		; E124
	space	later		; E113
	errorlevel		; E1102
	radix			; E128
	radix	dec, hex	; E127
	radix	foo		; W218
	movlw	10		; expect 3010
	list	r=bar		; W218
	movlw	10		; expect 3010
	res	-1
	nop			; expect 0000
	set	5
v	variable
	constant
	__badram 5-2		; W219
	__badram 0x1000		; W219
	pagesel			; M312
	pageselw		; M312
	lgoto			; M312 E128
	lcall	1, 2		; M312 E127
	while			; E128
	nop
	endw
; An empty operand is one too many where the list holds more than the
; statement takes, else one missing.
	movwf	0x0D,		; E127
	movlw	,1		; E127
	addwf	0x0D,		; expect 070D E128
	addwf	0x0D,,1		; expect 078D E127
	bsf	5,		; expect 1405 E128
	goto	,		; E127
	dw	1,		; expect 0001 0000 E128
	dt	,1		; expect 3400 3401 E128
	org	1,		; E127
	res	,1		; E127
	__config 1,		; expect 3001 E128
	fill	1, 2,		; E127
	banksel	1,		; E127
	movfw	5,		; E127
	skpz	1,		; expect 1D03 E127
	if	1,		; E127
	endif
; A WHILE's condition is read where it stands, its value at the ENDW.
	while	0,		; E127
	nop
	endw
	while	undefined_name
	nop
	endw			; E113
	nop			; expect 0000
	end
