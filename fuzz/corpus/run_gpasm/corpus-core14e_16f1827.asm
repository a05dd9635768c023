; The enhanced mid-range core's instructions in every operand form, with
; boundary and random operands, on the PIC16F1827 (4096 words).
	list	p=16f1827, r=dec
	include	p16f1827.inc
start
	addwf	0x0, 0		; expect 0700
	addwf	0x0, 1		; expect 0780
	addwf	0x0, w		; expect 0700
	addwf	0x0, f		; expect 0780
	addwf	0x7F, 0		; expect 077F
	addwf	0x7F, 1		; expect 07FF
	addwf	0x7F, w		; expect 077F
	addwf	0x7F, f		; expect 07FF
	addwf	0x20, 1		; expect 07A0
	addwf	0x70, 1		; expect 07F0
	addwf	0x70, f		; expect 07F0
	addwf	0x3C, 0		; expect 073C
	addwf	0x3C, w		; expect 073C
	addwf	0x3C, f		; expect 07BC
	addwf	0x28		; expect 07A8 M305
	addwfc	0x0, 0		; expect 3D00
	addwfc	0x0, 1		; expect 3D80
	addwfc	0x0, w		; expect 3D00
	addwfc	0x0, f		; expect 3D80
	addwfc	0x7F, 0		; expect 3D7F
	addwfc	0x7F, 1		; expect 3DFF
	addwfc	0x7F, w		; expect 3D7F
	addwfc	0x7F, f		; expect 3DFF
	addwfc	0x20, w		; expect 3D20
	addwfc	0x70, 0		; expect 3D70
	addwfc	0x70, f		; expect 3DF0
	addwfc	0x28, 0		; expect 3D28
	addwfc	0x28, 1		; expect 3DA8
	addwfc	0x28, f		; expect 3DA8
	addwfc	0x46		; expect 3DC6 M305
	andwf	0x0, 0		; expect 0500
	andwf	0x0, 1		; expect 0580
	andwf	0x0, w		; expect 0500
	andwf	0x0, f		; expect 0580
	andwf	0x7F, 0		; expect 057F
	andwf	0x7F, 1		; expect 05FF
	andwf	0x7F, w		; expect 057F
	andwf	0x7F, f		; expect 05FF
	andwf	0x20, f		; expect 05A0
	andwf	0x6B, 1		; expect 05EB
	andwf	0x44		; expect 05C4 M305
	asrf	0x0, 0		; expect 3700
	asrf	0x0, 1		; expect 3780
	asrf	0x0, w		; expect 3700
	asrf	0x0, f		; expect 3780
	asrf	0x7F, 0		; expect 377F
	asrf	0x7F, 1		; expect 37FF
	asrf	0x7F, w		; expect 377F
	asrf	0x7F, f		; expect 37FF
	asrf	0x20, w		; expect 3720
	asrf	0x70, 0		; expect 3770
	asrf	0x70, w		; expect 3770
	asrf	0x1F, f		; expect 379F
	asrf	0x29		; expect 37A9 M305
	comf	0x0, 0		; expect 0900
	comf	0x0, 1		; expect 0980
	comf	0x0, w		; expect 0900
	comf	0x0, f		; expect 0980
	comf	0x7F, 0		; expect 097F
	comf	0x7F, 1		; expect 09FF
	comf	0x7F, w		; expect 097F
	comf	0x7F, f		; expect 09FF
	comf	0x20, 0		; expect 0920
	comf	0x20, f		; expect 09A0
	comf	0x70, 0		; expect 0970
	comf	0x57		; expect 09D7 M305
	decf	0x0, 0		; expect 0300
	decf	0x0, 1		; expect 0380
	decf	0x0, w		; expect 0300
	decf	0x0, f		; expect 0380
	decf	0x7F, 0		; expect 037F
	decf	0x7F, 1		; expect 03FF
	decf	0x7F, w		; expect 037F
	decf	0x7F, f		; expect 03FF
	decf	0x20, 0		; expect 0320
	decf	0x20, w		; expect 0320
	decf	0x70, 0		; expect 0370
	decf	0x70, 1		; expect 03F0
	decf	0x3C, 0		; expect 033C
	decf	0x3C, 1		; expect 03BC
	decf	0x22		; expect 03A2 M305
	decfsz	0x0, 0		; expect 0B00
	decfsz	0x0, 1		; expect 0B80
	decfsz	0x0, w		; expect 0B00
	decfsz	0x0, f		; expect 0B80
	decfsz	0x7F, 0		; expect 0B7F
	decfsz	0x7F, 1		; expect 0BFF
	decfsz	0x7F, w		; expect 0B7F
	decfsz	0x7F, f		; expect 0BFF
	decfsz	0x20, 0		; expect 0B20
	decfsz	0x20, 1		; expect 0BA0
	decfsz	0x20, f		; expect 0BA0
	decfsz	0x70, w		; expect 0B70
	decfsz	0x70, f		; expect 0BF0
	decfsz	0x5E, 1		; expect 0BDE
	decfsz	0x5E, w		; expect 0B5E
	decfsz	0x5E, f		; expect 0BDE
	decfsz	0x2C		; expect 0BAC M305
	incf	0x0, 0		; expect 0A00
	incf	0x0, 1		; expect 0A80
	incf	0x0, w		; expect 0A00
	incf	0x0, f		; expect 0A80
	incf	0x7F, 0		; expect 0A7F
	incf	0x7F, 1		; expect 0AFF
	incf	0x7F, w		; expect 0A7F
	incf	0x7F, f		; expect 0AFF
	incf	0x20, 0		; expect 0A20
	incf	0x20, w		; expect 0A20
	incf	0x70, 0		; expect 0A70
	incf	0x70, w		; expect 0A70
	incf	0x1A, w		; expect 0A1A
	incf	0x2A		; expect 0AAA M305
	incfsz	0x0, 0		; expect 0F00
	incfsz	0x0, 1		; expect 0F80
	incfsz	0x0, w		; expect 0F00
	incfsz	0x0, f		; expect 0F80
	incfsz	0x7F, 0		; expect 0F7F
	incfsz	0x7F, 1		; expect 0FFF
	incfsz	0x7F, w		; expect 0F7F
	incfsz	0x7F, f		; expect 0FFF
	incfsz	0x20, 0		; expect 0F20
	incfsz	0x20, 1		; expect 0FA0
	incfsz	0x20, w		; expect 0F20
	incfsz	0x20, f		; expect 0FA0
	incfsz	0x58, w		; expect 0F58
	incfsz	0x58, f		; expect 0FD8
	incfsz	0x62		; expect 0FE2 M305
	iorwf	0x0, 0		; expect 0400
	iorwf	0x0, 1		; expect 0480
	iorwf	0x0, w		; expect 0400
	iorwf	0x0, f		; expect 0480
	iorwf	0x7F, 0		; expect 047F
	iorwf	0x7F, 1		; expect 04FF
	iorwf	0x7F, w		; expect 047F
	iorwf	0x7F, f		; expect 04FF
	iorwf	0x20, w		; expect 0420
	iorwf	0x70, 0		; expect 0470
	iorwf	0x70, 1		; expect 04F0
	iorwf	0x70, w		; expect 0470
	iorwf	0x70, f		; expect 04F0
	iorwf	0x49, 1		; expect 04C9
	iorwf	0x49, w		; expect 0449
	iorwf	0x26		; expect 04A6 M305
	lslf	0x0, 0		; expect 3500
	lslf	0x0, 1		; expect 3580
	lslf	0x0, w		; expect 3500
	lslf	0x0, f		; expect 3580
	lslf	0x7F, 0		; expect 357F
	lslf	0x7F, 1		; expect 35FF
	lslf	0x7F, w		; expect 357F
	lslf	0x7F, f		; expect 35FF
	lslf	0x20, 1		; expect 35A0
	lslf	0x70, w		; expect 3570
	lslf	0x1D, 1		; expect 359D W219
	lslf	0x1D, w		; expect 351D W219
	lslf	0x1D, f		; expect 359D W219
	lslf	0x63		; expect 35E3 M305
	lsrf	0x0, 0		; expect 3600
	lsrf	0x0, 1		; expect 3680
	lsrf	0x0, w		; expect 3600
	lsrf	0x0, f		; expect 3680
	lsrf	0x7F, 0		; expect 367F
	lsrf	0x7F, 1		; expect 36FF
	lsrf	0x7F, w		; expect 367F
	lsrf	0x7F, f		; expect 36FF
	lsrf	0x20, 0		; expect 3620
	lsrf	0x20, f		; expect 36A0
	lsrf	0x70, 0		; expect 3670
	lsrf	0x70, 1		; expect 36F0
	lsrf	0x70, w		; expect 3670
	lsrf	0x70, f		; expect 36F0
	lsrf	0x6C, 0		; expect 366C
	lsrf	0x6C, 1		; expect 36EC
	lsrf	0x6C, f		; expect 36EC
	lsrf	0x30		; expect 36B0 M305
	movf	0x0, 0		; expect 0800
	movf	0x0, 1		; expect 0880
	movf	0x0, w		; expect 0800
	movf	0x0, f		; expect 0880
	movf	0x7F, 0		; expect 087F
	movf	0x7F, 1		; expect 08FF
	movf	0x7F, w		; expect 087F
	movf	0x7F, f		; expect 08FF
	movf	0x20, w		; expect 0820
	movf	0x20, f		; expect 08A0
	movf	0x70, 0		; expect 0870
	movf	0x70, w		; expect 0870
	movf	0x0, 0		; expect 0800
	movf	0x0, 1		; expect 0880
	movf	0x0, w		; expect 0800
	movf	0x0, f		; expect 0880
	movf	0x29		; expect 08A9 M305
	rlf	0x0, 0		; expect 0D00
	rlf	0x0, 1		; expect 0D80
	rlf	0x0, w		; expect 0D00
	rlf	0x0, f		; expect 0D80
	rlf	0x7F, 0		; expect 0D7F
	rlf	0x7F, 1		; expect 0DFF
	rlf	0x7F, w		; expect 0D7F
	rlf	0x7F, f		; expect 0DFF
	rlf	0x70, 1		; expect 0DF0
	rlf	0x70, w		; expect 0D70
	rlf	0x70, f		; expect 0DF0
	rlf	0x6C, f		; expect 0DEC
	rlf	0x3E		; expect 0DBE M305
	rrf	0x0, 0		; expect 0C00
	rrf	0x0, 1		; expect 0C80
	rrf	0x0, w		; expect 0C00
	rrf	0x0, f		; expect 0C80
	rrf	0x7F, 0		; expect 0C7F
	rrf	0x7F, 1		; expect 0CFF
	rrf	0x7F, w		; expect 0C7F
	rrf	0x7F, f		; expect 0CFF
	rrf	0x70, w		; expect 0C70
	rrf	0x63, w		; expect 0C63
	rrf	0x66		; expect 0CE6 M305
	subwf	0x0, 0		; expect 0200
	subwf	0x0, 1		; expect 0280
	subwf	0x0, w		; expect 0200
	subwf	0x0, f		; expect 0280
	subwf	0x7F, 0		; expect 027F
	subwf	0x7F, 1		; expect 02FF
	subwf	0x7F, w		; expect 027F
	subwf	0x7F, f		; expect 02FF
	subwf	0x20, 1		; expect 02A0
	subwf	0x70, w		; expect 0270
	subwf	0x70, f		; expect 02F0
	subwf	0xF, f		; expect 028F W219
	subwf	0x68		; expect 02E8 M305
	subwfb	0x0, 0		; expect 3B00
	subwfb	0x0, 1		; expect 3B80
	subwfb	0x0, w		; expect 3B00
	subwfb	0x0, f		; expect 3B80
	subwfb	0x7F, 0		; expect 3B7F
	subwfb	0x7F, 1		; expect 3BFF
	subwfb	0x7F, w		; expect 3B7F
	subwfb	0x7F, f		; expect 3BFF
	subwfb	0x20, w		; expect 3B20
	subwfb	0x70, 0		; expect 3B70
	subwfb	0x6C		; expect 3BEC M305
	swapf	0x0, 0		; expect 0E00
	swapf	0x0, 1		; expect 0E80
	swapf	0x0, w		; expect 0E00
	swapf	0x0, f		; expect 0E80
	swapf	0x7F, 0		; expect 0E7F
	swapf	0x7F, 1		; expect 0EFF
	swapf	0x7F, w		; expect 0E7F
	swapf	0x7F, f		; expect 0EFF
	swapf	0x20, 1		; expect 0EA0
	swapf	0x70, 0		; expect 0E70
	swapf	0x44, 0		; expect 0E44
	swapf	0x44, w		; expect 0E44
	swapf	0x25		; expect 0EA5 M305
	xorwf	0x0, 0		; expect 0600
	xorwf	0x0, 1		; expect 0680
	xorwf	0x0, w		; expect 0600
	xorwf	0x0, f		; expect 0680
	xorwf	0x7F, 0		; expect 067F
	xorwf	0x7F, 1		; expect 06FF
	xorwf	0x7F, w		; expect 067F
	xorwf	0x7F, f		; expect 06FF
	xorwf	0x20, 1		; expect 06A0
	xorwf	0x70, 0		; expect 0670
	xorwf	0x70, w		; expect 0670
	xorwf	0x70, f		; expect 06F0
	xorwf	0x77, 0		; expect 0677
	xorwf	0x77, 1		; expect 06F7
	xorwf	0x77, f		; expect 06F7
	xorwf	0x41		; expect 06C1 M305
	clrf	0x0		; expect 0180
	clrf	0x7F		; expect 01FF
	clrf	0x20		; expect 01A0
	clrf	0x70		; expect 01F0
	clrf	0x4A		; expect 01CA
	movwf	0x0		; expect 0080
	movwf	0x7F		; expect 00FF
	movwf	0x20		; expect 00A0
	movwf	0x70		; expect 00F0
	movwf	0x9		; expect 0089
	bcf	0x0, 0		; expect 1000
	bcf	0x0, 7		; expect 1380
	bcf	0x0, 7		; expect 1380
	bcf	0x7F, 0		; expect 107F
	bcf	0x7F, 7		; expect 13FF
	bcf	0x7F, 5		; expect 12FF
	bcf	0x5B, 0		; expect 105B
	bcf	0x5B, 7		; expect 13DB
	bcf	0x5B, 0		; expect 105B
	bsf	0x0, 0		; expect 1400
	bsf	0x0, 7		; expect 1780
	bsf	0x0, 5		; expect 1680
	bsf	0x7F, 0		; expect 147F
	bsf	0x7F, 7		; expect 17FF
	bsf	0x7F, 5		; expect 16FF
	bsf	0x7, 0		; expect 1407
	bsf	0x7, 7		; expect 1787
	bsf	0x7, 6		; expect 1707
	btfsc	0x0, 0		; expect 1800
	btfsc	0x0, 7		; expect 1B80
	btfsc	0x0, 7		; expect 1B80
	btfsc	0x7F, 0		; expect 187F
	btfsc	0x7F, 7		; expect 1BFF
	btfsc	0x7F, 1		; expect 18FF
	btfsc	0x61, 0		; expect 1861
	btfsc	0x61, 7		; expect 1BE1
	btfsc	0x61, 3		; expect 19E1
	btfss	0x0, 0		; expect 1C00
	btfss	0x0, 7		; expect 1F80
	btfss	0x0, 6		; expect 1F00
	btfss	0x7F, 0		; expect 1C7F
	btfss	0x7F, 7		; expect 1FFF
	btfss	0x7F, 2		; expect 1D7F
	btfss	0x7D, 0		; expect 1C7D
	btfss	0x7D, 7		; expect 1FFD
	btfss	0x7D, 5		; expect 1EFD
	addlw	0		; expect 3E00
	addlw	255		; expect 3EFF
	addlw	-128		; expect 3E80
	addlw	61		; expect 3E3D
	andlw	0		; expect 3900
	andlw	255		; expect 39FF
	andlw	-128		; expect 3980
	andlw	140		; expect 398C
	iorlw	0		; expect 3800
	iorlw	255		; expect 38FF
	iorlw	-128		; expect 3880
	iorlw	39		; expect 3827
	movlw	0		; expect 3000
	movlw	255		; expect 30FF
	movlw	-128		; expect 3080
	movlw	221		; expect 30DD
	retlw	0		; expect 3400
	retlw	255		; expect 34FF
	retlw	-128		; expect 3480
	retlw	57		; expect 3439
	sublw	0		; expect 3C00
	sublw	255		; expect 3CFF
	sublw	-128		; expect 3C80
	sublw	224		; expect 3CE0
	xorlw	0		; expect 3A00
	xorlw	255		; expect 3AFF
	xorlw	-128		; expect 3A80
	xorlw	128		; expect 3A80
	brw			; expect 000B
	callw			; expect 000A
	clrw			; expect 0103
	clrwdt			; expect 0064
	nop			; expect 0000
	reset			; expect 0001
	retfie			; expect 0009
	return			; expect 0008
	sleep			; expect 0063
	movlb	0		; expect 0020
	movlb	31		; expect 003F
	movlb	6		; expect 0026
	movlp	0		; expect 3180
	movlp	127		; expect 31FF
	movlp	95		; expect 31DF
	goto	0x0		; expect 2800
	goto	0x7FF		; expect 2FFF
	goto	0x5E5		; expect 2DE5
	call	0x0		; expect 2000
	call	0x7FF		; expect 27FF
	call	0x734		; expect 2734
back
	bra	$-255		; expect 3300
	bra	$+256		; expect 32FF
	bra	$+0		; expect 33FF
	bra	$+1		; expect 3200
	bra	$-48		; expect 33CF
	bra	back		; expect 33FA
	bra	ahead		; expect 3276
	addfsr	FSR0, -32	; expect 3120
	addfsr	FSR0, 31	; expect 311F
	addfsr	FSR0, 0		; expect 3100
	addfsr	FSR0, 1		; expect 3101
	addfsr	FSR1, -32	; expect 3160
	addfsr	FSR1, 31	; expect 315F
	addfsr	FSR1, 0		; expect 3140
	addfsr	FSR1, -19	; expect 316D
	addfsr	4, -32		; expect 3120
	addfsr	4, 31		; expect 311F
	addfsr	4, 0		; expect 3100
	addfsr	4, 11		; expect 310B
	addfsr	6, -32		; expect 3160
	addfsr	6, 31		; expect 315F
	addfsr	6, 0		; expect 3140
	addfsr	6, -18		; expect 316E
	moviw	++FSR0		; expect 0010
	moviw	--FSR0		; expect 0011
	moviw	FSR0++		; expect 0012
	moviw	FSR0--		; expect 0013
	moviw	-32[FSR0]	; expect 3F20
	moviw	31[FSR0]	; expect 3F1F
	moviw	0[FSR0]		; expect 3F00
	moviw	31[FSR0]	; expect 3F1F
	moviw	FSR0		; expect 3F00
	moviw	++FSR1		; expect 0014
	moviw	--FSR1		; expect 0015
	moviw	FSR1++		; expect 0016
	moviw	FSR1--		; expect 0017
	moviw	-32[FSR1]	; expect 3F60
	moviw	31[FSR1]	; expect 3F5F
	moviw	0[FSR1]		; expect 3F40
	moviw	13[FSR1]	; expect 3F4D
	moviw	FSR1		; expect 3F40
	moviw	++INDF0		; expect 0010
	moviw	--INDF0		; expect 0011
	moviw	INDF0++		; expect 0012
	moviw	INDF0--		; expect 0013
	moviw	-32[INDF0]	; expect 3F20
	moviw	31[INDF0]	; expect 3F1F
	moviw	0[INDF0]	; expect 3F00
	moviw	-25[INDF0]	; expect 3F27
	moviw	INDF0		; expect 3F00
	moviw	++INDF1		; expect 0014
	moviw	--INDF1		; expect 0015
	moviw	INDF1++		; expect 0016
	moviw	INDF1--		; expect 0017
	moviw	-32[INDF1]	; expect 3F60
	moviw	31[INDF1]	; expect 3F5F
	moviw	0[INDF1]	; expect 3F40
	moviw	5[INDF1]	; expect 3F45
	moviw	INDF1		; expect 3F40
	movwi	++FSR0		; expect 0018
	movwi	--FSR0		; expect 0019
	movwi	FSR0++		; expect 001A
	movwi	FSR0--		; expect 001B
	movwi	-32[FSR0]	; expect 3FA0
	movwi	31[FSR0]	; expect 3F9F
	movwi	0[FSR0]		; expect 3F80
	movwi	-9[FSR0]	; expect 3FB7
	movwi	FSR0		; expect 3F80
	movwi	++FSR1		; expect 001C
	movwi	--FSR1		; expect 001D
	movwi	FSR1++		; expect 001E
	movwi	FSR1--		; expect 001F
	movwi	-32[FSR1]	; expect 3FE0
	movwi	31[FSR1]	; expect 3FDF
	movwi	0[FSR1]		; expect 3FC0
	movwi	-13[FSR1]	; expect 3FF3
	movwi	FSR1		; expect 3FC0
	movwi	++INDF0		; expect 0018
	movwi	--INDF0		; expect 0019
	movwi	INDF0++		; expect 001A
	movwi	INDF0--		; expect 001B
	movwi	-32[INDF0]	; expect 3FA0
	movwi	31[INDF0]	; expect 3F9F
	movwi	0[INDF0]	; expect 3F80
	movwi	-10[INDF0]	; expect 3FB6
	movwi	INDF0		; expect 3F80
	movwi	++INDF1		; expect 001C
	movwi	--INDF1		; expect 001D
	movwi	INDF1++		; expect 001E
	movwi	INDF1--		; expect 001F
	movwi	-32[INDF1]	; expect 3FE0
	movwi	31[INDF1]	; expect 3FDF
	movwi	0[INDF1]	; expect 3FC0
	movwi	15[INDF1]	; expect 3FCF
	movwi	INDF1		; expect 3FC0
	moviw	(1+2)[FSR0+2]	; expect 3F43
	movwi	FSR1 ++		; expect 001E
	option			; expect 0062 W224
	tris	5		; expect 0065 W224
	tris	6		; expect 0066 W224
	tris	7		; expect 0067 W224
	banksel	0x0		; expect 0020
	banksel	0x7F		; expect 0020
	banksel	0x80		; expect 0021
	banksel	0xFFF		; expect 003F
	banksel	0xE89		; expect 003D
	banksel	0x2000		; expect 0020
	banksel	0x29AF		; expect 0033
	pagesel	0x0		; expect 3180
	pagesel	0xFFF		; expect 318F
	pagesel	0x3F0		; expect 3183
	pagesel	0x8000		; expect 3180
	pagesel	ahead		; expect 3181
	lcall	0xFFF		; expect 318F 27FF
	lgoto	start		; expect 3180 2800
	pageselw	0xFFF	; expect 300F 008A
	bankisel	0x21BB	; expect 1405 1085 1105 1185
	movlw	low 0x8000	; expect 3000
	movlw	high (0x8000 + 0x12) ; expect 3080
ahead	nop			; expect 0000
	end
