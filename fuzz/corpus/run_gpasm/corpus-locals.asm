; LOCAL names: a label used above its definition in the body, a variable
; of a WHILE loop, names the expansion never gives a value (an expression
; naming one is 0, with gpasm's warning), and a name made with #v().
	list	p=16f84a
skip2	macro
	local	over
	goto	over
	nop
over	nop
	endm
table	macro	count
	local	i
i = 0
	while i < count
	retlw	i
i += 1
	endw
	endm
unset	macro
	local	n, nowhere
	if n == 0		; W231
	retlw	1
	endif
	if !n			; W231
	retlw	2
	endif
	movlw	n + 5		; W231
	goto	nowhere + 1	; W231
	endm
k = 1
made	macro
	local	q#v(k)
q#v(k)	nop
	goto	q1
	endm
	skip2			; expect 2802 0000 0000
	skip2			; expect 2805 0000 0000
	table	3		; expect 3400 3401 3402
	unset			; expect 3000 2800
	made			; expect 0000 280B
	made			; expect 0000 280D
	end
