; Numbers, characters and strings: the radix and every notation.
	list	p=16c71
; The default radix is hexadecimal.
	movlw	10		; expect 3010
	movlw	0x1F		; expect 301F
	movlw	1Fh		; expect 301F
	movlw	0FFh		; expect 30FF
	movlw	.10		; expect 300A
	movlw	D'10'		; expect 300A
	movlw	d'10'		; expect 300A
	movlw	H'1F'		; expect 301F
	movlw	O'17'		; expect 300F
	movlw	Q'17'		; expect 300F
	movlw	17o		; expect 300F
	movlw	17q		; expect 300F
	movlw	B'0101'		; expect 3005
	movlw	b'11'		; expect 3003
	movlw	D'-5'		; expect 30FB
	movlw	h'-1'		; expect 30FF
	movlw	019		; expect 3019
; In radix 16 a trailing b or d is a hex digit.
	movlw	101b		; expect 301B W202
	movlw	10d		; expect 300D W202
	movlw	0b101		; expect 3001 W202
; Other radixes.
	radix	dec
	movlw	17		; expect 3011
	movlw	101b		; expect 3005
	movlw	10d		; expect 300A
	movlw	0ah		; expect 300A
	radix	octal
	movlw	17		; expect 300F
	movlw	0x10		; expect 3010
	list	r=hex
	movlw	17		; expect 3017
	list	r=DEC
	movlw	17		; expect 3011
	radix	hexadecimal
	movlw	17		; expect 3017
; Characters and their escapes.
	movlw	'a'		; expect 3061
	movlw	A'Z'		; expect 305A
	movlw	'\x41'		; expect 3041
	movlw	'\''		; expect 3027
	movlw	'\\'		; expect 305C
	movlw	'\0'		; expect 3000
	movlw	'\012'		; expect 300A
	movlw	'\n'		; expect 300A
	movlw	';'		; expect 303B
	movlw	"a"		; expect 3061
	movlw	"a"+1		; expect 3062
	movlw	""		; expect 3000
; Strings as data.
	dt	"ab",3		; expect 3461 3462 3403
	dt	"a;b"		; expect 3461 343B 3462
	dt	"\101\x41\q"	; expect 3441 3441 3471
	dt	"a\"b"		; expect 3461 3422 3462
	end
