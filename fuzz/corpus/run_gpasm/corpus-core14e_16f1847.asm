; The enhanced mid-range core's instructions in every operand form, with
; boundary and random operands, on the PIC16F1847 (8192 words).
	list	p=16f1847, r=dec
	include	p16f1847.inc
start
	addwf	0x0, 0		; expect 0700
	addwf	0x0, 1		; expect 0780
	addwf	0x0, w		; expect 0700
	addwf	0x0, f		; expect 0780
	addwf	0x7F, 0		; expect 077F
	addwf	0x7F, 1		; expect 07FF
	addwf	0x7F, w		; expect 077F
	addwf	0x7F, f		; expect 07FF
	addwf	0x20, 0		; expect 0720
	addwf	0x20, w		; expect 0720
	addwf	0x70, 1		; expect 07F0
	addwf	0x70, f		; expect 07F0
	addwf	0x3C, 1		; expect 07BC
	addwf	0x3C, w		; expect 073C
	addwf	0x3C, f		; expect 07BC
	addwf	0x45		; expect 07C5 M305
	addwfc	0x0, 0		; expect 3D00
	addwfc	0x0, 1		; expect 3D80
	addwfc	0x0, w		; expect 3D00
	addwfc	0x0, f		; expect 3D80
	addwfc	0x7F, 0		; expect 3D7F
	addwfc	0x7F, 1		; expect 3DFF
	addwfc	0x7F, w		; expect 3D7F
	addwfc	0x7F, f		; expect 3DFF
	addwfc	0x20, w		; expect 3D20
	addwfc	0x5F, 0		; expect 3D5F
	addwfc	0x5F, w		; expect 3D5F
	addwfc	0x5F, f		; expect 3DDF
	addwfc	0x47		; expect 3DC7 M305
	andwf	0x0, 0		; expect 0500
	andwf	0x0, 1		; expect 0580
	andwf	0x0, w		; expect 0500
	andwf	0x0, f		; expect 0580
	andwf	0x7F, 0		; expect 057F
	andwf	0x7F, 1		; expect 05FF
	andwf	0x7F, w		; expect 057F
	andwf	0x7F, f		; expect 05FF
	andwf	0x20, 1		; expect 05A0
	andwf	0x20, w		; expect 0520
	andwf	0x20, f		; expect 05A0
	andwf	0x70, 1		; expect 05F0
	andwf	0x70, w		; expect 0570
	andwf	0x42, 0		; expect 0542
	andwf	0x42, f		; expect 05C2
	andwf	0x27		; expect 05A7 M305
	asrf	0x0, 0		; expect 3700
	asrf	0x0, 1		; expect 3780
	asrf	0x0, w		; expect 3700
	asrf	0x0, f		; expect 3780
	asrf	0x7F, 0		; expect 377F
	asrf	0x7F, 1		; expect 37FF
	asrf	0x7F, w		; expect 377F
	asrf	0x7F, f		; expect 37FF
	asrf	0x20, 0		; expect 3720
	asrf	0x20, w		; expect 3720
	asrf	0x70, 0		; expect 3770
	asrf	0x70, 1		; expect 37F0
	asrf	0x70, w		; expect 3770
	asrf	0x70, f		; expect 37F0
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
	comf	0x20, 1		; expect 09A0
	comf	0x70, 1		; expect 09F0
	comf	0x70, w		; expect 0970
	comf	0x4B, 0		; expect 094B
	comf	0x4B, 1		; expect 09CB
	comf	0x33		; expect 09B3 M305
	decf	0x0, 0		; expect 0300
	decf	0x0, 1		; expect 0380
	decf	0x0, w		; expect 0300
	decf	0x0, f		; expect 0380
	decf	0x7F, 0		; expect 037F
	decf	0x7F, 1		; expect 03FF
	decf	0x7F, w		; expect 037F
	decf	0x7F, f		; expect 03FF
	decf	0x20, 0		; expect 0320
	decf	0x20, 1		; expect 03A0
	decf	0x20, w		; expect 0320
	decf	0x20, f		; expect 03A0
	decf	0x70, 0		; expect 0370
	decf	0x70, 1		; expect 03F0
	decf	0x70, f		; expect 03F0
	decf	0xA, 0		; expect 030A
	decf	0xA, 1		; expect 038A
	decf	0xA, w		; expect 030A
	decf	0xA, f		; expect 038A
	decf	0x63		; expect 03E3 M305
	decfsz	0x0, 0		; expect 0B00
	decfsz	0x0, 1		; expect 0B80
	decfsz	0x0, w		; expect 0B00
	decfsz	0x0, f		; expect 0B80
	decfsz	0x7F, 0		; expect 0B7F
	decfsz	0x7F, 1		; expect 0BFF
	decfsz	0x7F, w		; expect 0B7F
	decfsz	0x7F, f		; expect 0BFF
	decfsz	0x70, 0		; expect 0B70
	decfsz	0x70, 1		; expect 0BF0
	decfsz	0x70, w		; expect 0B70
	decfsz	0x35, w		; expect 0B35
	decfsz	0x35, f		; expect 0BB5
	decfsz	0x5C		; expect 0BDC M305
	incf	0x0, 0		; expect 0A00
	incf	0x0, 1		; expect 0A80
	incf	0x0, w		; expect 0A00
	incf	0x0, f		; expect 0A80
	incf	0x7F, 0		; expect 0A7F
	incf	0x7F, 1		; expect 0AFF
	incf	0x7F, w		; expect 0A7F
	incf	0x7F, f		; expect 0AFF
	incf	0x20, f		; expect 0AA0
	incf	0x70, 1		; expect 0AF0
	incf	0x50, 0		; expect 0A50
	incf	0x50, 1		; expect 0AD0
	incf	0x53		; expect 0AD3 M305
	incfsz	0x0, 0		; expect 0F00
	incfsz	0x0, 1		; expect 0F80
	incfsz	0x0, w		; expect 0F00
	incfsz	0x0, f		; expect 0F80
	incfsz	0x7F, 0		; expect 0F7F
	incfsz	0x7F, 1		; expect 0FFF
	incfsz	0x7F, w		; expect 0F7F
	incfsz	0x7F, f		; expect 0FFF
	incfsz	0x20, f		; expect 0FA0
	incfsz	0x70, 1		; expect 0FF0
	incfsz	0x63, 0		; expect 0F63
	incfsz	0x63, w		; expect 0F63
	incfsz	0x63, f		; expect 0FE3
	incfsz	0x6C		; expect 0FEC M305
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
	iorwf	0x70, w		; expect 0470
	iorwf	0x70, f		; expect 04F0
	iorwf	0x1C, 0		; expect 041C
	iorwf	0x1C, w		; expect 041C
	iorwf	0x1C, f		; expect 049C
	iorwf	0x6F		; expect 04EF M305
	lslf	0x0, 0		; expect 3500
	lslf	0x0, 1		; expect 3580
	lslf	0x0, w		; expect 3500
	lslf	0x0, f		; expect 3580
	lslf	0x7F, 0		; expect 357F
	lslf	0x7F, 1		; expect 35FF
	lslf	0x7F, w		; expect 357F
	lslf	0x7F, f		; expect 35FF
	lslf	0x20, 1		; expect 35A0
	lslf	0x20, f		; expect 35A0
	lslf	0x70, 1		; expect 35F0
	lslf	0x70, w		; expect 3570
	lslf	0x70, f		; expect 35F0
	lslf	0x5D, 0		; expect 355D
	lslf	0x20		; expect 35A0 M305
	lsrf	0x0, 0		; expect 3600
	lsrf	0x0, 1		; expect 3680
	lsrf	0x0, w		; expect 3600
	lsrf	0x0, f		; expect 3680
	lsrf	0x7F, 0		; expect 367F
	lsrf	0x7F, 1		; expect 36FF
	lsrf	0x7F, w		; expect 367F
	lsrf	0x7F, f		; expect 36FF
	lsrf	0x20, 0		; expect 3620
	lsrf	0x20, 1		; expect 36A0
	lsrf	0x20, f		; expect 36A0
	lsrf	0x70, 0		; expect 3670
	lsrf	0x58		; expect 36D8 M305
	movf	0x0, 0		; expect 0800
	movf	0x0, 1		; expect 0880
	movf	0x0, w		; expect 0800
	movf	0x0, f		; expect 0880
	movf	0x7F, 0		; expect 087F
	movf	0x7F, 1		; expect 08FF
	movf	0x7F, w		; expect 087F
	movf	0x7F, f		; expect 08FF
	movf	0x20, 1		; expect 08A0
	movf	0x20, f		; expect 08A0
	movf	0x70, f		; expect 08F0
	movf	0x71, w		; expect 0871
	movf	0x71, f		; expect 08F1
	movf	0x36		; expect 08B6 M305
	rlf	0x0, 0		; expect 0D00
	rlf	0x0, 1		; expect 0D80
	rlf	0x0, w		; expect 0D00
	rlf	0x0, f		; expect 0D80
	rlf	0x7F, 0		; expect 0D7F
	rlf	0x7F, 1		; expect 0DFF
	rlf	0x7F, w		; expect 0D7F
	rlf	0x7F, f		; expect 0DFF
	rlf	0x20, 0		; expect 0D20
	rlf	0x70, 0		; expect 0D70
	rlf	0x70, f		; expect 0DF0
	rlf	0x4C, 0		; expect 0D4C
	rlf	0x4C, w		; expect 0D4C
	rlf	0x46		; expect 0DC6 M305
	rrf	0x0, 0		; expect 0C00
	rrf	0x0, 1		; expect 0C80
	rrf	0x0, w		; expect 0C00
	rrf	0x0, f		; expect 0C80
	rrf	0x7F, 0		; expect 0C7F
	rrf	0x7F, 1		; expect 0CFF
	rrf	0x7F, w		; expect 0C7F
	rrf	0x7F, f		; expect 0CFF
	rrf	0x20, 0		; expect 0C20
	rrf	0x70, 0		; expect 0C70
	rrf	0x70, 1		; expect 0CF0
	rrf	0x70, f		; expect 0CF0
	rrf	0x67, 1		; expect 0CE7
	rrf	0x53		; expect 0CD3 M305
	subwf	0x0, 0		; expect 0200
	subwf	0x0, 1		; expect 0280
	subwf	0x0, w		; expect 0200
	subwf	0x0, f		; expect 0280
	subwf	0x7F, 0		; expect 027F
	subwf	0x7F, 1		; expect 02FF
	subwf	0x7F, w		; expect 027F
	subwf	0x7F, f		; expect 02FF
	subwf	0x20, 0		; expect 0220
	subwf	0x20, 1		; expect 02A0
	subwf	0x20, w		; expect 0220
	subwf	0x70, w		; expect 0270
	subwf	0x70, f		; expect 02F0
	subwf	0x63, 0		; expect 0263
	subwf	0x63, w		; expect 0263
	subwf	0x6F		; expect 02EF M305
	subwfb	0x0, 0		; expect 3B00
	subwfb	0x0, 1		; expect 3B80
	subwfb	0x0, w		; expect 3B00
	subwfb	0x0, f		; expect 3B80
	subwfb	0x7F, 0		; expect 3B7F
	subwfb	0x7F, 1		; expect 3BFF
	subwfb	0x7F, w		; expect 3B7F
	subwfb	0x7F, f		; expect 3BFF
	subwfb	0x20, f		; expect 3BA0
	subwfb	0x70, 0		; expect 3B70
	subwfb	0x70, 1		; expect 3BF0
	subwfb	0x70, w		; expect 3B70
	subwfb	0x43, 0		; expect 3B43
	subwfb	0x43, 1		; expect 3BC3
	subwfb	0x43, w		; expect 3B43
	subwfb	0x33		; expect 3BB3 M305
	swapf	0x0, 0		; expect 0E00
	swapf	0x0, 1		; expect 0E80
	swapf	0x0, w		; expect 0E00
	swapf	0x0, f		; expect 0E80
	swapf	0x7F, 0		; expect 0E7F
	swapf	0x7F, 1		; expect 0EFF
	swapf	0x7F, w		; expect 0E7F
	swapf	0x7F, f		; expect 0EFF
	swapf	0x20, w		; expect 0E20
	swapf	0x20, f		; expect 0EA0
	swapf	0x70, 0		; expect 0E70
	swapf	0x70, 1		; expect 0EF0
	swapf	0x70, f		; expect 0EF0
	swapf	0x69, 1		; expect 0EE9
	swapf	0x69, w		; expect 0E69
	swapf	0x21		; expect 0EA1 M305
	xorwf	0x0, 0		; expect 0600
	xorwf	0x0, 1		; expect 0680
	xorwf	0x0, w		; expect 0600
	xorwf	0x0, f		; expect 0680
	xorwf	0x7F, 0		; expect 067F
	xorwf	0x7F, 1		; expect 06FF
	xorwf	0x7F, w		; expect 067F
	xorwf	0x7F, f		; expect 06FF
	xorwf	0x20, w		; expect 0620
	xorwf	0x20, f		; expect 06A0
	xorwf	0x70, 1		; expect 06F0
	xorwf	0x70, w		; expect 0670
	xorwf	0x3B, 0		; expect 063B
	xorwf	0x3B, f		; expect 06BB
	xorwf	0x24		; expect 06A4 M305
	clrf	0x0		; expect 0180
	clrf	0x7F		; expect 01FF
	clrf	0x20		; expect 01A0
	clrf	0x70		; expect 01F0
	clrf	0x36		; expect 01B6
	movwf	0x0		; expect 0080
	movwf	0x7F		; expect 00FF
	movwf	0x20		; expect 00A0
	movwf	0x70		; expect 00F0
	movwf	0x41		; expect 00C1
	bcf	0x0, 0		; expect 1000
	bcf	0x0, 7		; expect 1380
	bcf	0x0, 7		; expect 1380
	bcf	0x7F, 0		; expect 107F
	bcf	0x7F, 7		; expect 13FF
	bcf	0x7F, 5		; expect 12FF
	bcf	0x4E, 0		; expect 104E
	bcf	0x4E, 7		; expect 13CE
	bcf	0x4E, 1		; expect 10CE
	bsf	0x0, 0		; expect 1400
	bsf	0x0, 7		; expect 1780
	bsf	0x0, 5		; expect 1680
	bsf	0x7F, 0		; expect 147F
	bsf	0x7F, 7		; expect 17FF
	bsf	0x7F, 1		; expect 14FF
	bsf	0x3C, 0		; expect 143C
	bsf	0x3C, 7		; expect 17BC
	bsf	0x3C, 0		; expect 143C
	btfsc	0x0, 0		; expect 1800
	btfsc	0x0, 7		; expect 1B80
	btfsc	0x0, 7		; expect 1B80
	btfsc	0x7F, 0		; expect 187F
	btfsc	0x7F, 7		; expect 1BFF
	btfsc	0x7F, 5		; expect 1AFF
	btfsc	0x52, 0		; expect 1852
	btfsc	0x52, 7		; expect 1BD2
	btfsc	0x52, 1		; expect 18D2
	btfss	0x0, 0		; expect 1C00
	btfss	0x0, 7		; expect 1F80
	btfss	0x0, 0		; expect 1C00
	btfss	0x7F, 0		; expect 1C7F
	btfss	0x7F, 7		; expect 1FFF
	btfss	0x7F, 7		; expect 1FFF
	btfss	0x2D, 0		; expect 1C2D
	btfss	0x2D, 7		; expect 1FAD
	btfss	0x2D, 3		; expect 1DAD
	addlw	0		; expect 3E00
	addlw	255		; expect 3EFF
	addlw	-128		; expect 3E80
	addlw	19		; expect 3E13
	andlw	0		; expect 3900
	andlw	255		; expect 39FF
	andlw	-128		; expect 3980
	andlw	102		; expect 3966
	iorlw	0		; expect 3800
	iorlw	255		; expect 38FF
	iorlw	-128		; expect 3880
	iorlw	36		; expect 3824
	movlw	0		; expect 3000
	movlw	255		; expect 30FF
	movlw	-128		; expect 3080
	movlw	172		; expect 30AC
	retlw	0		; expect 3400
	retlw	255		; expect 34FF
	retlw	-128		; expect 3480
	retlw	70		; expect 3446
	sublw	0		; expect 3C00
	sublw	255		; expect 3CFF
	sublw	-128		; expect 3C80
	sublw	157		; expect 3C9D
	xorlw	0		; expect 3A00
	xorlw	255		; expect 3AFF
	xorlw	-128		; expect 3A80
	xorlw	59		; expect 3A3B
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
	movlb	0		; expect 0020
	movlp	0		; expect 3180
	movlp	127		; expect 31FF
	movlp	18		; expect 3192
	goto	0x0		; expect 2800
	goto	0x7FF		; expect 2FFF
	goto	0x39E		; expect 2B9E
	call	0x0		; expect 2000
	call	0x7FF		; expect 27FF
	call	0x463		; expect 2463
back
	bra	$-255		; expect 3300
	bra	$+256		; expect 32FF
	bra	$+0		; expect 33FF
	bra	$+1		; expect 3200
	bra	$+119		; expect 3276
	bra	back		; expect 33FA
	bra	ahead		; expect 3276
	addfsr	FSR0, -32	; expect 3120
	addfsr	FSR0, 31	; expect 311F
	addfsr	FSR0, 0		; expect 3100
	addfsr	FSR0, -30	; expect 3122
	addfsr	FSR1, -32	; expect 3160
	addfsr	FSR1, 31	; expect 315F
	addfsr	FSR1, 0		; expect 3140
	addfsr	FSR1, -28	; expect 3164
	addfsr	4, -32		; expect 3120
	addfsr	4, 31		; expect 311F
	addfsr	4, 0		; expect 3100
	addfsr	4, -31		; expect 3121
	addfsr	6, -32		; expect 3160
	addfsr	6, 31		; expect 315F
	addfsr	6, 0		; expect 3140
	addfsr	6, 29		; expect 315D
	moviw	++FSR0		; expect 0010
	moviw	--FSR0		; expect 0011
	moviw	FSR0++		; expect 0012
	moviw	FSR0--		; expect 0013
	moviw	-32[FSR0]	; expect 3F20
	moviw	31[FSR0]	; expect 3F1F
	moviw	0[FSR0]		; expect 3F00
	moviw	-14[FSR0]	; expect 3F32
	moviw	FSR0		; expect 3F00
	moviw	++FSR1		; expect 0014
	moviw	--FSR1		; expect 0015
	moviw	FSR1++		; expect 0016
	moviw	FSR1--		; expect 0017
	moviw	-32[FSR1]	; expect 3F60
	moviw	31[FSR1]	; expect 3F5F
	moviw	0[FSR1]		; expect 3F40
	moviw	-5[FSR1]	; expect 3F7B
	moviw	FSR1		; expect 3F40
	moviw	++INDF0		; expect 0010
	moviw	--INDF0		; expect 0011
	moviw	INDF0++		; expect 0012
	moviw	INDF0--		; expect 0013
	moviw	-32[INDF0]	; expect 3F20
	moviw	31[INDF0]	; expect 3F1F
	moviw	0[INDF0]	; expect 3F00
	moviw	14[INDF0]	; expect 3F0E
	moviw	INDF0		; expect 3F00
	moviw	++INDF1		; expect 0014
	moviw	--INDF1		; expect 0015
	moviw	INDF1++		; expect 0016
	moviw	INDF1--		; expect 0017
	moviw	-32[INDF1]	; expect 3F60
	moviw	31[INDF1]	; expect 3F5F
	moviw	0[INDF1]	; expect 3F40
	moviw	-1[INDF1]	; expect 3F7F
	moviw	INDF1		; expect 3F40
	movwi	++FSR0		; expect 0018
	movwi	--FSR0		; expect 0019
	movwi	FSR0++		; expect 001A
	movwi	FSR0--		; expect 001B
	movwi	-32[FSR0]	; expect 3FA0
	movwi	31[FSR0]	; expect 3F9F
	movwi	0[FSR0]		; expect 3F80
	movwi	12[FSR0]	; expect 3F8C
	movwi	FSR0		; expect 3F80
	movwi	++FSR1		; expect 001C
	movwi	--FSR1		; expect 001D
	movwi	FSR1++		; expect 001E
	movwi	FSR1--		; expect 001F
	movwi	-32[FSR1]	; expect 3FE0
	movwi	31[FSR1]	; expect 3FDF
	movwi	0[FSR1]		; expect 3FC0
	movwi	6[FSR1]		; expect 3FC6
	movwi	FSR1		; expect 3FC0
	movwi	++INDF0		; expect 0018
	movwi	--INDF0		; expect 0019
	movwi	INDF0++		; expect 001A
	movwi	INDF0--		; expect 001B
	movwi	-32[INDF0]	; expect 3FA0
	movwi	31[INDF0]	; expect 3F9F
	movwi	0[INDF0]	; expect 3F80
	movwi	17[INDF0]	; expect 3F91
	movwi	INDF0		; expect 3F80
	movwi	++INDF1		; expect 001C
	movwi	--INDF1		; expect 001D
	movwi	INDF1++		; expect 001E
	movwi	INDF1--		; expect 001F
	movwi	-32[INDF1]	; expect 3FE0
	movwi	31[INDF1]	; expect 3FDF
	movwi	0[INDF1]	; expect 3FC0
	movwi	19[INDF1]	; expect 3FD3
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
	banksel	0x116		; expect 0022
	banksel	0x2000		; expect 0020
	banksel	0x29AF		; expect 0033
	pagesel	0x0		; expect 3180
	pagesel	0x1FFF		; expect 319F
	pagesel	0xB10		; expect 318B
	pagesel	0x8000		; expect 3180
	pagesel	ahead		; expect 3181
	lcall	0x1FFF		; expect 319F 27FF
	lgoto	start		; expect 3180 2800
	pageselw	0x1FFF	; expect 301F 008A
	bankisel	0x2698	; expect 1005 1485 1505 1185
	movlw	low 0x8000	; expect 3000
	movlw	high (0x8000 + 0x12) ; expect 3080
ahead	nop			; expect 0000
	end
