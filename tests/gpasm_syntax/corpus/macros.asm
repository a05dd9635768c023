; Macros: parameters, LOCAL labels, EXITM, nesting, WHILE loops, #v().
	list	p=16c71
	radix	dec
load	macro	reg, val
	movlw	val
	movwf	reg
	endm
twice	macro	x
	local	here
here	goto	here
	load	x, x+1
	endm
early	macro	n
	if n == 0
	exitm
	endif
	movlw	n
	endm
table	macro	count
	variable i
i = 0
	while i < count
	retlw	i * 2
i += 1
	endw
	endm
named	macro	n
lbl_#v(n) movlw	n
	endm

	load	0x20, 5		; expect 3005 00A0
	twice	0x21		; expect 2802 3022 00A1
	twice	0x22		; expect 2805 3023 00A2
	early	0
	early	3		; expect 3003
	load	0x27, "a"	; expect 3061 00A7
	load	0x28 , 'b'	; expect 3062 00A8
	table	3		; expect 3400 3402 3404
	named	7		; expect 3007
	named	8		; expect 3008
	goto	lbl_7		; expect 2810
	goto	lbl_8		; expect 2811
; Macro names are case-sensitive, and a call may start in column 1.
load	0x29, 1			; expect 3001 00A9 W206
lab	load	0x2A, 2		; expect 3002 00AA
	goto	lab		; expect 2816
; Text macros are put into a call's arguments before they are split.
#define	TARGET	0x2B, 3
#define	SUM(a,b) a+b
	load	TARGET		; expect 3003 00AB
	load	0x2C, SUM(1,2)	; expect 3003 00AC
	twice	TARGET		; E127
; WHILE outside a macro.
	variable j
j = 0
	while j < 2
	dw	j		; expect 0000 0001
j += 1
	endw
; Malformed definitions, as gpasm refuses them.
dup	macro	a, a		; E181
	endm
two	macro	a b		; E1102
	endm			; E145
	macro			; E135
	endm
	end
