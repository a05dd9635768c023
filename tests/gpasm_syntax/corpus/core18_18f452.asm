; The PIC18 core on the PIC18F452: every instruction in each of its operand
; forms, with boundary and random operands, byte addresses, the access
; bank's split at 0x80, two-word instructions and the table pointer steps.
	list	p=18f452
	include	"p18f452.inc"

	addwf	0x00		; expect 2600 M305
	addwf	0x5CC, W	; expect 25CC M302
	addwf	0x3E, F, ACCESS	; expect 263E
	addwf	0x00, 0, BANKED	; expect 2500
	addwf	0x5CC, 1, 0	; expect 26CC M302
	addwfc	0x7F		; expect 227F M305
	addwfc	0xE5C, W	; expect 215C W219 M302
	addwfc	0xAB, F, ACCESS	; expect 22AB
	addwfc	0x7F, 0, BANKED	; expect 217F
	addwfc	0xE5C, 1, 0	; expect 225C W219 M302
	andwf	0x80		; expect 1780 M305
	andwf	0x7A9, W	; expect 15A9 W219 M302
	andwf	0x65, F, ACCESS	; expect 1665
	andwf	0x80, 0, BANKED	; expect 1580
	andwf	0x7A9, 1, 0	; expect 16A9 W219 M302
	comf	0xFF		; expect 1FFF M305
	comf	0xFAA, W	; expect 1CAA W219 M302
	comf	0xFC, F, ACCESS	; expect 1EFC
	comf	0xFF, 0, BANKED	; expect 1DFF
	comf	0xFAA, 1, 0	; expect 1EAA W219 M302
	decf	0x1A5		; expect 07A5 M302 M305
	decf	0x5DA, W	; expect 05DA M302
	decf	0xF5, F, ACCESS	; expect 06F5
	decf	0x1A5, 0, BANKED ; expect 05A5 M302
	decf	0x5DA, 1, 0	; expect 06DA M302
	decfsz	0xF7F		; expect 2F7F W219 M302 M305
	decfsz	0x974, W	; expect 2D74 W219 M302
	decfsz	0xEA, F, ACCESS	; expect 2EEA
	decfsz	0xF7F, 0, BANKED ; expect 2D7F W219 M302
	decfsz	0x974, 1, 0	; expect 2E74 W219 M302
	dcfsnz	0xF80		; expect 4E80 M302 M305
	dcfsnz	0x877, W	; expect 4D77 W219 M302
	dcfsnz	0x64, F, ACCESS	; expect 4E64
	dcfsnz	0xF80, 0, BANKED ; expect 4D80 M302
	dcfsnz	0x877, 1, 0	; expect 4E77 W219 M302
	incf	0xFFF		; expect 2AFF M302 M305
	incf	0x81F, W	; expect 291F W219 M302
	incf	0x3C, F, ACCESS	; expect 2A3C
	incf	0xFFF, 0, BANKED ; expect 29FF M302
	incf	0x81F, 1, 0	; expect 2A1F W219 M302
	incfsz	0x00		; expect 3E00 M305
	incfsz	0xA61, W	; expect 3D61 W219 M302
	incfsz	0x59, F, ACCESS	; expect 3E59
	incfsz	0x00, 0, BANKED	; expect 3D00
	incfsz	0xA61, 1, 0	; expect 3E61 W219 M302
	infsnz	0x7F		; expect 4A7F M305
	infsnz	0x781, W	; expect 4981 W219 M302
	infsnz	0x56, F, ACCESS	; expect 4A56
	infsnz	0x7F, 0, BANKED	; expect 497F
	infsnz	0x781, 1, 0	; expect 4A81 W219 M302
	iorwf	0x80		; expect 1380 M305
	iorwf	0x798, W	; expect 1198 W219 M302
	iorwf	0x66, F, ACCESS	; expect 1266
	iorwf	0x80, 0, BANKED	; expect 1180
	iorwf	0x798, 1, 0	; expect 1298 W219 M302
	movf	0xFF		; expect 53FF M305
	movf	0xBB2, W	; expect 51B2 W219 M302
	movf	0x67, F, ACCESS	; expect 5267
	movf	0xFF, 0, BANKED	; expect 51FF
	movf	0xBB2, 1, 0	; expect 52B2 W219 M302
	rlcf	0x1A5		; expect 37A5 M302 M305
	rlcf	0xFCC, W	; expect 34CC M302
	rlcf	0x6E, F, ACCESS	; expect 366E
	rlcf	0x1A5, 0, BANKED ; expect 35A5 M302
	rlcf	0xFCC, 1, 0	; expect 36CC M302
	rlncf	0xF7F		; expect 477F W219 M302 M305
	rlncf	0x990, W	; expect 4590 W219 M302
	rlncf	0x87, F, ACCESS	; expect 4687
	rlncf	0xF7F, 0, BANKED ; expect 457F W219 M302
	rlncf	0x990, 1, 0	; expect 4690 W219 M302
	rrcf	0xF80		; expect 3280 M302 M305
	rrcf	0x36, W		; expect 3036
	rrcf	0xAF, F, ACCESS	; expect 32AF
	rrcf	0xF80, 0, BANKED ; expect 3180 M302
	rrcf	0x36, 1, 0	; expect 3236
	rrncf	0xFFF		; expect 42FF M302 M305
	rrncf	0xCF8, W	; expect 41F8 W219 M302
	rrncf	0x70, F, ACCESS	; expect 4270
	rrncf	0xFFF, 0, BANKED ; expect 41FF M302
	rrncf	0xCF8, 1, 0	; expect 42F8 W219 M302
	subfwb	0x00		; expect 5600 M305
	subfwb	0xCFD, W	; expect 55FD W219 M302
	subfwb	0xB1, F, ACCESS	; expect 56B1
	subfwb	0x00, 0, BANKED	; expect 5500
	subfwb	0xCFD, 1, 0	; expect 56FD W219 M302
	subwf	0x7F		; expect 5E7F M305
	subwf	0x8B5, W	; expect 5DB5 W219 M302
	subwf	0x8A, F, ACCESS	; expect 5E8A
	subwf	0x7F, 0, BANKED	; expect 5D7F
	subwf	0x8B5, 1, 0	; expect 5EB5 W219 M302
	subwfb	0x80		; expect 5B80 M305
	subwfb	0x9B3, W	; expect 59B3 W219 M302
	subwfb	0x3A, F, ACCESS	; expect 5A3A
	subwfb	0x80, 0, BANKED	; expect 5980
	subwfb	0x9B3, 1, 0	; expect 5AB3 W219 M302
	swapf	0xFF		; expect 3BFF M305
	swapf	0x900, W	; expect 3900 W219 M302
	swapf	0xF4, F, ACCESS	; expect 3AF4
	swapf	0xFF, 0, BANKED	; expect 39FF
	swapf	0x900, 1, 0	; expect 3A00 W219 M302
	xorwf	0x1A5		; expect 1BA5 M302 M305
	xorwf	0x4A5, W	; expect 19A5 M302
	xorwf	0xFD, F, ACCESS	; expect 1AFD
	xorwf	0x1A5, 0, BANKED ; expect 19A5 M302
	xorwf	0x4A5, 1, 0	; expect 1AA5 M302
	clrf	0x00		; expect 6A00 M1301
	clrf	0x52, BANKED	; expect 6B52
	clrf	0x00, 0		; expect 6A00
	cpfseq	0xFF		; expect 63FF M1301
	cpfseq	0x61, BANKED	; expect 6361
	cpfseq	0xFF, 0		; expect 62FF
	cpfsgt	0xF80		; expect 6480 M302 M1301
	cpfsgt	0x69, BANKED	; expect 6569
	cpfsgt	0xF80, 0	; expect 6480 M302
	cpfslt	0x7F		; expect 607F M1301
	cpfslt	0xDF, BANKED	; expect 61DF
	cpfslt	0x7F, 0		; expect 607F
	movwf	0x1A5		; expect 6FA5 M302 M1301
	movwf	0x43, BANKED	; expect 6F43
	movwf	0x1A5, 0	; expect 6EA5 M302
	mulwf	0xFFF		; expect 02FF M302 M1301
	mulwf	0xD0, BANKED	; expect 03D0
	mulwf	0xFFF, 0	; expect 02FF M302
	negf	0x80		; expect 6D80 M1301
	negf	0xF5, BANKED	; expect 6DF5
	negf	0x80, 0		; expect 6C80
	setf	0xF7F		; expect 697F W219 M302 M1301
	setf	0x33, BANKED	; expect 6933
	setf	0xF7F, 0	; expect 687F W219 M302
	tstfsz	0x00		; expect 6600 M1301
	tstfsz	0x67, BANKED	; expect 6767
	tstfsz	0x00, 0		; expect 6600
	bcf	0x00, 0		; expect 9000
	bcf	PORTB, 7, ACCESS ; expect 9E81 M302
	bcf	0x84, 0, 1	; expect 9184
	bcf	0x123, 3	; expect 9723 M302
	bsf	0x7F, 1		; expect 827F
	bsf	PORTB, 7, ACCESS ; expect 8E81 M302
	bsf	0xAD, 0, 1	; expect 81AD
	bsf	0x123, 3	; expect 8723 M302
	btfsc	0x80, 2		; expect B580
	btfsc	PORTB, 7, ACCESS ; expect BE81 M302
	btfsc	0xF0, 0, 1	; expect B1F0
	btfsc	0x123, 3	; expect B723 M302
	btfss	0xFF, 3		; expect A7FF
	btfss	PORTB, 7, ACCESS ; expect AE81 M302
	btfss	0x2D, 0, 1	; expect A12D
	btfss	0x123, 3	; expect A723 M302
	btg	0x1A5, 4	; expect 79A5 M302
	btg	PORTB, 7, ACCESS ; expect 7E81 M302
	btg	0xFB, 0, 1	; expect 71FB
	btg	0x123, 3	; expect 7723 M302
	addlw	0		; expect 0F00
	addlw	0xFF		; expect 0FFF
	addlw	-.128		; expect 0F80
	addlw	0x4B		; expect 0F4B
	andlw	0		; expect 0B00
	andlw	0xFF		; expect 0BFF
	andlw	-.128		; expect 0B80
	andlw	0xF4		; expect 0BF4
	iorlw	0		; expect 0900
	iorlw	0xFF		; expect 09FF
	iorlw	-.128		; expect 0980
	iorlw	0x4D		; expect 094D
	movlw	0		; expect 0E00
	movlw	0xFF		; expect 0EFF
	movlw	-.128		; expect 0E80
	movlw	0xFA		; expect 0EFA
	mullw	0		; expect 0D00
	mullw	0xFF		; expect 0DFF
	mullw	-.128		; expect 0D80
	mullw	0x28		; expect 0D28
	retlw	0		; expect 0C00
	retlw	0xFF		; expect 0CFF
	retlw	-.128		; expect 0C80
	retlw	0x7F		; expect 0C7F
	sublw	0		; expect 0800
	sublw	0xFF		; expect 08FF
	sublw	-.128		; expect 0880
	sublw	0x2F		; expect 082F
	xorlw	0		; expect 0A00
	xorlw	0xFF		; expect 0AFF
	xorlw	-.128		; expect 0A80
	xorlw	0xB4		; expect 0AB4
	movlb	0		; expect 0100
	movlb	.15		; expect 010F
	movlb	.16		; expect 0100 W202
	lfsr	0, 0		; expect EE00 F000
	lfsr	1, 0xFFF	; expect EE1F F0FF
	lfsr	2, 0x686	; expect EE26 F086
	lfsr	FSR2, 0x1000	; expect EE20 F000 W202
	movff	0, 0xFFC	; expect C000 FFFC
	movff	PORTB, LATB	; expect CF81 FF8A
	movff	0xC96, 0x33	; expect CC96 F033
	movff	0x10, -7	; expect C010 FFF9
	movff	0x10, 0x1FF9	; expect C010 FFF9 W202
	movff	-1, 0x10	; expect CFFF F010
	lfsr	3, 0x100	; expect EE31 F000
	lfsr	-1, 0x100	; expect EE31 F000
here
	goto	here		; expect EFD3 F000
	goto	0		; expect EF00 F000
	goto	0x7FFE		; expect EFFF F03F
	goto	0x1FFFFE	; expect EFFF FFFF
	goto	0x2204		; expect EF02 F011
	call	here		; expect ECD3 F000
	call	here, FAST	; expect EDD3 F000
	call	0x7FFE, 0	; expect ECFF F03F
	call	0x1650, 1	; expect ED28 F00B
	return			; expect 0012
	return	FAST		; expect 0013
	return	0		; expect 0012
	retfie			; expect 0010
	retfie	FAST		; expect 0011
	retfie	1		; expect 0011
	clrwdt			; expect 0004
	daw			; expect 0007
	nop			; expect 0000
	pop			; expect 0006
	push			; expect 0005
	reset			; expect 00FF
	sleep			; expect 0003
	tblrd*			; expect 0008
	tblrd*+			; expect 0009
	tblrd*-			; expect 000A
	tblrd+*			; expect 000B
	tblwt*			; expect 000C
	tblwt*+			; expect 000D
	tblwt*-			; expect 000E
	tblwt+*			; expect 000F
	tblrd *+		; expect 0009
back
	bc	back		; expect E2FF
	bc	$		; expect E2FF
	bc	$ + .256	; expect E27F
	bc	$ - .254	; expect e280
	bc	ahead		; expect E22D
	bn	back		; expect E6FA
	bn	$		; expect E6FF
	bn	$ + .256	; expect E67F
	bn	$ - .254	; expect e680
	bn	ahead		; expect e628
	bnc	back		; expect E3F5
	bnc	$		; expect E3FF
	bnc	$ + .256	; expect E37F
	bnc	$ - .254	; expect e380
	bnc	ahead		; expect e323
	bnn	back		; expect E7F0
	bnn	$		; expect E7FF
	bnn	$ + .256	; expect E77F
	bnn	$ - .254	; expect e780
	bnn	ahead		; expect E71E
	bnov	back		; expect E5EB
	bnov	$		; expect E5FF
	bnov	$ + .256	; expect E57F
	bnov	$ - .254	; expect e580
	bnov	ahead		; expect e519
	bnz	back		; expect E1E6
	bnz	$		; expect E1FF
	bnz	$ + .256	; expect E17F
	bnz	$ - .254	; expect e180
	bnz	ahead		; expect e114
	bov	back		; expect E4E1
	bov	$		; expect E4FF
	bov	$ + .256	; expect E47F
	bov	$ - .254	; expect e480
	bov	ahead		; expect E40F
	bz	back		; expect E0DC
	bz	$		; expect E0FF
	bz	$ + .256	; expect E07F
	bz	$ - .254	; expect e080
	bz	ahead		; expect E00A
	bra	back		; expect D7D7
	bra	$		; expect D7FF
	bra	$ + .2048	; expect D3FF
	bra	$ - .2046	; expect D400
	bra	ahead		; expect D005
	rcall	back		; expect DFD2
	rcall	$		; expect DFFF
	rcall	$ + .2048	; expect DBFF
	rcall	$ - .2046	; expect DC00
	rcall	ahead		; expect D800
ahead
	banksel	0		; expect 0100
	banksel	0x1A5		; expect 0101
	banksel	PORTB		; expect 010F
	banksel	later		; expect 0102
	movwf	later, BANKED	; expect 6FC0 M302
	bsf	1, 1, -1	; expect 8301 W202
	addwf	1, 1, -1	; expect 2701 W202
	clrf	0x1000		; expect 6A00 W219 M1301
	clrf	0x1100		; expect 6A00 W219 M302 M1301
	bsf	0x244, 0, 2	; expect 8044 W202 M302
	btg	-0x81, 9	; expect 727F W202 W219 M302
	clrf	0x10FF		; expect 6AFF W219 M1301
	clrf	0x7FFFFFFF	; expect 6AFF W219 M302 M1301
	goto	-2		; expect EFFF FFFF
	goto	-0x200000	; expect EF00 F000 W202
	goto	0x1FFFFE	; expect EFFF FFFF
	goto	0x200000	; expect EF00 F000 W202
	call	-4, 1		; expect EDFE FFFF
	retfie	-1		; expect 0011 W202
	return	2		; expect 0012 W202
later	equ	0x2C0
	end
