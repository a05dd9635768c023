; Conditions, counts and addresses that name what is defined further down:
; the program is read again with what the first reading defined, and
; assembles as gpasm assembles it where no label moves between the two.
	list	p=16f84
	ifdef	DEBUG
	movlw	1		; expect 3001
	endif
	ifndef	DEBUG
	movlw	2
	endif
	if	LEVEL > 1
	movlw	3		; expect 3003
	else
	movlw	4
	endif
	fill	(goto start), vectors-$ ; expect 2810 2810
	org	4
vectors	retfie			; expect 0009
i = 0
	while	i < COUNT
	addlw	i		; expect 3E00 3E01 3E02
i += 1
	endw
	ifndef	DEBUG
gone	nop
	endif
	goto	gone		; expect 2805
	org	0x10
start	goto	start		; expect 2810
	fill	0x3FFF, start - $
	ifdef	FLAG
	ifdef	DEBUG
	movlw	5		; expect 3005
	endif
	endif
	org	TABLE_AT
	dt	1, 2		; expect 3401 3402
	res	SIZE		; expect 3FFF 3FFF
	nop			; expect 0000
	fill	0x3FFF, COUNT	; expect 3FFF 3FFF 3FFF
DEBUG	equ	1
LEVEL	equ	2
COUNT	equ	3
TABLE_AT equ	0x20
SIZE	equ	2
FLAG	equ	0
	end
