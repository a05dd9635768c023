; Conditional assembly, inside and outside macros.
	list	p=16c71
	radix	dec
debug	equ	1
	if debug == 1
	movlw	1		; expect 3001
	else
	movlw	2
	endif
	if 1
	if 0
	movlw	7
	else
	movlw	8		; expect 3008
	endif
	endif
	if 0
	if 1
	movlw	9
	endif
	else
	movlw	10		; expect 300A
	endif
	ifdef	debug
	movlw	11		; expect 300B
	endif
	ifndef	debug
	movlw	12
	endif
	#ifdef	__16C71
	movlw	13		; expect 300D
	#else
	movlw	14
	#endif
	#if	debug && 0
	movlw	15
	#endif
#define SMALL
	ifdef	SMALL
	movlw	16		; expect 3010
	endif
; A false block is not assembled, but its statements must still parse.
	if 0
	this is not read	; E1102
	movlw	1 +		; E1102
	endif
; There its #define calls are put in: a call with the wrong arguments is
; malformed there too, but not at the operation's place.
#define	TWO(a, b)	a + b
	if 0
	movlw	TWO(1, 2)
	movlw	TWO(1)		; E1102
	movlw	TWO(1, 2, 3)	; E1102
	movlw	TWO(1,		; E1102
	TWO(1)
	movf	c#v(1), w
	endif
; IFDEF and IFNDEF take one name, and nothing after it.
	ifdef	SMALL, other	; E127
	endif
	ifndef	SMALL + 1	; E121
	endif
; A string is no condition, one character long too.
	if	"a"		; E124
	nop
	endif
	while	("a")
	endw			; E124
pick	macro	n
	if n > 2
	retlw	n
	else
	retlw	0
	endif
	endm
	pick	5		; expect 3405
	pick	1		; expect 3400
	END
