; Names used before they are defined: the words are finished in the
; second pass, whatever statement they stand in.
	list	p=16c57
	radix	dec
size	equ	4
	org	10
	goto	later		; expect 0A40
	call	later		; expect 0940
	movlw	size		; expect 0C04
	movlw	high tableEnd	; expect 0C02
	dw	later, 1, later+1 ; expect 0040 0001 0041
	dt	later, "a"	; expect 0840 0861
	db	later, 2	; expect 0002 M303
	fill	(goto later), 2	; expect 0A40 0A40
	fill	later, 2	; expect 0040 0040
	bz	later		; expect 0643 0A40
	lgoto	far		; expect 04A3 05C3 0A20
	lcall	far		; expect 04A3 05C3 0920
	pagesel	far		; expect 04A3 05C3
	banksel	reg		; expect 05A4 05C4
	movwf	reg		; expect 0031 M302
	org	64
later	retlw	0		; expect 0800
	org	0x220
table	dt	1,2,3,4		; expect 0801 0802 0803 0804
tableEnd
	org	0x420
far	goto	far		; expect 0A20
reg	equ	0x71
	end
