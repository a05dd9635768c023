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
	end
