; Values that come from a quiet corner: character escapes, an empty DB
; string, the values of a VARIABLE list, the symbol __CODE_END.
	list	p=17c42
	radix	dec
	movlw	'\012'		; expect B00A
	movlw	'\0'		; expect B000
	movlw	'\x41'		; expect B041
	movlw	'\\'		; expect B05C
	movlw	'\''		; expect B027
	movlw	'\"'		; expect B022
	movlw	'\a'		; expect B007
	movlw	'\b'		; expect B008
	movlw	'\f'		; expect B00C
	movlw	'\n'		; expect B00A
	movlw	'\r'		; expect B00D
	movlw	'\t'		; expect B009
	movlw	'\v'		; expect B00B
	movlw	'\?'		; expect B03F
	dt	"\101\x42\\z"	; expect B641 B642 B65C B67A
	db	""		; expect 0000
	db	"", 1		; expect 0001
	db	1, ""		; expect 0100
	db	"A", 2		; expect 4102
	variable a = 1, b = a + 2, c
	movlw	a		; expect B001
	movlw	b		; expect B003
	movlw	c		; expect B000
	variable d = b * 2, e = d - 1
	movlw	d		; expect B006
	movlw	e		; expect B005
	variable a
	movlw	a		; expect B000
; A macro's arguments are split past a character escape.
pair	macro	x, y
	movlw	x
	movlw	y
	endm
	pair	'\\', 1		; expect B05C B001
	pair	'\'', ','	; expect B027 B02C
; FILL's value travels as text: a sign after an operator stays a sign.
	fill	2 + +(6), 1	; expect 0008
	fill	2 - -6, 1	; expect 0008
	variable n = -3
	fill	2 - n, 1	; expect 0005
	dw	__CODE_END	; expect 07FF
	end
