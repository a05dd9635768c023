; Lines gpasm refuses, each with the message it reports.
	list	p=16c71
	radix	dec
	movlw	undefined_sym	; expect 3000 E113
	 nop:			; E1102
	movlw	- -1		; E1102
	movlw	low -1		; E1102
	movlw	7 / 0		; expect 3000 E114
	movlw	"ab"		; expect 3000 E124
	addwf	"a",w		; expect 0700 E124
	movlw	1 = 1		; expect 3000 E108
	movlw	D'1A'		; E1102 E181
	movlw	0xg		; expect 3000 E181
	movlw	'ab'		; E1102
	movlw	(1		; E1102
	movlw	1,2		; E127
	movlw	,1		; E127
dup	nop			; expect 0000
dup	nop			; expect 0000 E116
k	equ	1
k	equ	2		; E116
k	equ	1
v	set	3
v	equ	3
  indented			; E181
	frobnicate 1		; E181
	mode	5		; E181
	list	wrap=1		; E124
	list	x=abc		; E124
	list	st=1		; E129
	list	c=		; E1102
	list	b=abc		; E113
	list	L		; E124
	list	zz		; E124
	movlw	A'xy'		; E1102
	set			; E128
	movlw	later_var	; expect 3000 E113
	dw	later_var2	; expect 0000 E113
later_var set 3
	variable later_var2 = 4
badline	movlw	1 +		; E1102
badline2 dw	(2		; E1102
badline3 banksel		; E128
	goto	badline		; expect 2800 E113
	goto	badline2	; expect 2800 E113
	goto	badline3	; expect 280A
	pagesel	1 +		; E1102
	pagesel	nowhere_at_all	; M312
; A line that does not parse is no statement after a skip.
	btfss	3,0		; expect 1C03
	movlw	1 +		; E1102
	pagesel	0		; W1201 M312
	tris	6, 7		; E127
	tris			; E128
; SET without a label still reads its value, one value.
	set	nothing_here	; E113
	set	round, 1	; E127
	set	7 / 0		; E114
; #UNDEFINE takes one name, in parentheses or not; a refused one stays.
#define	KEPT	1
#undefine KEPT other		; E1102
	movlw	KEPT		; expect 3001
#undefine (KEPT)
; A #define with parameters needs a text; an empty list is taken.
#define	NOTEXT(a)		; E1102
#define	NOPARAMS() 5
; A string is no value where a directive wants one (EQU takes it).
	org	"a"		; E124
	res	"a"		; E124
str_v	set	"a"		; E124
	fill	1, "a"		; E124
	banksel	"a"		; expect 1283 E124
str_c	equ	"a"		; E124
; LIST's page lines and columns in range, and a radix named by a number.
	list	n=3		; E126
	list	c=10		; E126
	radix	16		; E124
	error	"stop here"	; E101
	exitm			; E181
	endm			; E145
	endw			; E125
	else			; E125
	endif			; E125
size	equ	tableEnd - table ; E116
	movlw	size		; expect 3000
table	nop			; expect 0000
tableEnd
; In a macro's body: reported on the body's line, at each call.
store	macro	v
	movlw	v		; W202
	movwf	undefined_reg	; E113 E113
	endm
	store	1		; expect 3001 0080
	store	0x300		; expect 3000 0080
; A __CONFIG whose value is never known writes no word, so the one after
; it overwrites nothing.
	__config undefined_cfg	; expect 0000 E113
	__config 0x3FFF		; expect 3FFF
round	set	0
	while	round < 300
round	set	round + 1
	endw			; E140
	end
