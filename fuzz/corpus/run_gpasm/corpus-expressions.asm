; Expressions: gpasm's precedence, 32-bit values, $, HIGH/LOW/UPPER.
	list	p=16c71
	radix	dec
	movlw	1 | 2 & 0	; expect 3000
	movlw	1 << 2 + 1	; expect 3008
	movlw	1 < 2 == 1	; expect 3001
	movlw	1 | 2 == 2	; expect 3001
	movlw	6 & 3 == 3	; expect 3000
	movlw	10 - 2 - 3	; expect 3005
	movlw	100 / 10 / 5	; expect 3002
	movlw	1 || 0 && 0	; expect 3001
	movlw	3 ^ 5 | 8	; expect 300E
	movlw	-7 / 2		; expect 30FD
	movlw	-7 % 2		; expect 30FF
	movlw	!5		; expect 3000
	movlw	~0		; expect 30FF
	movlw	-8 >> 1		; expect 30FC
	movlw	HIGH 0x1234+1	; expect 3013
	movlw	high(0x1234)	; expect 3012
	movlw	LOW 0x1234	; expect 3034
	movlw	upper 0x123456	; expect 3012
	movlw	high (-1)	; expect 30FF
	movlw	$		; expect 3013
	movlw	$+1		; expect 3015
	goto	$-1		; expect 2814
big	equ	0x12345678
	movlw	big >> 24	; expect 3012
	movlw	upper big	; expect 3034
	movlw	(big << 4) >> 28 ; expect 3002
	movlw	1 << 31 >> 31	; expect 30FF
	movlw	1 << 32		; expect 3000
	movlw	2147483647 + 1 >> 24 ; expect 3080
; Forward references resolve in the second pass.
	movlw	later		; expect 3021
	goto	ahead		; expect 281F
	movlw	high ahead	; expect 3000
ahead	movlw	low later+1	; expect 3022
later	equ	0x21
	end
