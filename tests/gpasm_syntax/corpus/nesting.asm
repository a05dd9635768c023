; Conditionals and loops nested where a fault would show: an IF/ELSE inside
; a false branch is skipped whole, its ELSE included; a WHILE inside a WHILE
; runs its rounds anew each time; IF of a negative value is true.
	list	p=16c71
	radix	dec
	if 0
	if 1
	movlw	1
	else
	movlw	2
	endif
	movlw	3
	else
	movlw	4		; expect 3004
	endif
	if 1
	else
	if 0
	movlw	5
	else
	movlw	6
	endif
	endif
	if 0
	if 0
	movlw	7
	else
	movlw	8
	endif
	else
	if 0
	movlw	9
	else
	movlw	10		; expect 300A
	endif
	endif
	if -1
	movlw	11		; expect 300B
	endif
	if 0 - 5
	movlw	12		; expect 300C
	else
	movlw	13
	endif
	if -1 < 0
	movlw	14		; expect 300E
	endif
	if -1 > 0
	movlw	15
	endif
i = 0
	while i < 3
j = 0
	while j < i
	retlw	i * 16 + j	; expect 3410 3420 3421
j += 1
	endw
i += 1
	endw
	while 0
	while 1
	movlw	16
	endw
	endw
; A false block's lines are read with their #define names replaced.
#define	SUM(a, b)	((a) + (b))
#define	NOTHING
	if 0
	movlw	SUM(1, 2)
	movlw	high (SUM(3, 4)) NOTHING
	endif
	movlw	SUM(5, 6)	; expect 300B
; Parameters with spaces about them, in the definition and in the call.
#define	Yloc( X, M, B ) ( M * X + B )
	movlw	Yloc( 2, 3, 4 )	; expect 300A
	movlw	Yloc(1,2,3)	; expect 3005
	if 0
	movlw	Yloc( 5, 6, 7 )
	endif
; Names made with #v(): labels, constants, variables, CBLOCK names, and
; labels of a macro's body and of a WHILE loop's.
n = 3
tag#v(n)	nop
tag#v(n+1):	nop
c#v(n)	equ	0x23
v#v(n)	set	0x24
v#v(1)#v(2) = 0x25
	cblock	0x40
	cb#v(n)
	cc#v(n): 2, cd#v(n)
	endc
lbls	macro	k
m#v(k)_#v(k+1)	retlw	k
	endm
	lbls	6		; expect 3406
n = 0
	while n < 2
w#v(n)x	retlw	n
n += 1
	endw
	goto	tag3		; expect 280B
	goto	tag4		; expect 280C
	movlw	c3		; expect 3023
	movlw	v3		; expect 3024
	movlw	v12		; expect 3025
	movlw	cb3		; expect 3040
	movlw	cc3		; expect 3041
	movlw	cd3		; expect 3043
	goto	m6_7		; expect 280D
	goto	w1x		; expect 280F
; #v() in a condition; IFDEF's name in parentheses.
	if	c#v(n + 1) == 0x23
	retlw	1		; expect 3401
	endif
	ifdef	(c3)
	retlw	2		; expect 3402
	endif
	end
