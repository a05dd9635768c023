; What the PIC18 core refuses: a move into PCL or the top of the return
; stack, a conditional branch or BRA out of reach, the extended instruction
; set without its option, an instruction's operands missing or too many.
	list	p=18f4550
	include	"p18f4550.inc"

	movff	0, 0xFFF	; expect C000 FFFF E181
	movff	0, TOSH		; expect C000 FFFE E181
	movff	0, 0xFFD	; expect C000 FFFD E181
	movff	0, PCL		; expect C000 FFF9 E181
	movff	PCL, 0		; expect CFF9 F000
	movff	0, PCLATH	; expect C000 FFFA
	bz	$ + .258	; expect e080 E126
	bz	$ - .256	; expect E07F E126
	bra	$ + .2050	; expect D400 E126
	bra	$ - .2048	; expect D3FF E126
	rcall	$ + .2050	; expect DC00 E126
	bra	$ + 3		; expect D000 W226
	addfsr	0, 3		; E181
	pushl	3		; E181
	callw			; E181
	movwf			; E128
	bcf	0x20		; E128
	addwf	0x20, 0, 0, 0	; expect 2620 E127
	lfsr	0		; E128
	movff	0		; E128
	return	0, 1		; E127
	res	3		; expect FFFF E180
	fill	0x55, 5		; expect 0055 0055 E159
	__idlocs	0x12	; E128 E212
	__idlocs	0x200008, 1 ; E126
	lfsr	4, 0x100	; expect EE01 F000 E181
	lfsr	0x7FFFFFFF, 0	; expect EE30 F000 E181
	addwf	[0x10], F	; expect 2610 E108 E108
	movsf	[1], 2		; E181
	movss	[1], [2]	; E181
	subfsr	0, 1		; E181
	addulnk	1		; E181
	subulnk	1		; E181
	movwf	0xA7E, 0, 0, 1	; expect 6F7E W219 M302 E127
	cpfseq	-1, 0, 5	; expect 62FF W219 M302 E127
	btg	0xDFE, 3, 0, 1	; E127
	org	0x2001		; E157
	nop			; expect 0000
	org	0xF00001
	de	1
	mulwf	1, 0, ACCESS	; expect 0201 E127
	call	2, 1, 0		; expect EC01 F000 E127
	rcall	2, 1		; E127
	bsf	1, 1, 0, 1	; E127
	fill	0x12, 3		; expect 0012 E159
	res	3		; expect FFFF E180
	nop			; expect 0000
	end
