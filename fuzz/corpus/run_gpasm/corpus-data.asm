; Data and location directives on the 14-bit core.
	list	p=16c71
	org	0x10
table	dt	"ab",3		; expect 3461 3462 3403
	dt	'x', "", 1	; expect 3478 3401
	dw	0x1234		; expect 1234
	dw	"AB"		; expect 0142 M303
	dw	"a"		; expect 2100 M303
	dw	"a"+1		; expect 0062
	dw	-1		; expect 3FFF M303
	data	1,"xy",'z'	; expect 0001 3879 007A M303
	db	1,2,3		; expect 0102 0300
	da	"abc"		; expect 30E2 3180
	da	"ab", 0x1234	; expect 30E2 1234
	fill	0x3FFF,3	; expect 3FFF 3FFF 3FFF
	fill	(goto table),2	; expect 2810 2810
	res	2		; expect 3FFF 3FFF
after	movlw	after		; expect 302A
	movlw	table		; expect 3010
	org	0x2100
	de	1,2		; expect 0001 0002 W220 W220
	de	"hi"		; expect 0068 0069 W220 W220
	end
