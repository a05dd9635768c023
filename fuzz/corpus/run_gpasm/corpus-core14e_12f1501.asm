; The enhanced mid-range core's instructions in every operand form, with
; boundary and random operands, on the PIC12F1501 (1024 words).
	list	p=12f1501, r=dec
	include	p12f1501.inc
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
	addwf	0x70, w		; expect 0770
	addwf	0x22, 1		; expect 07A2
	addwf	0x22, w		; expect 0722
	addwf	0x22, f		; expect 07A2
	addwf	0x65		; expect 07E5 M305 W219
	addwfc	0x0, 0		; expect 3D00
	addwfc	0x0, 1		; expect 3D80
	addwfc	0x0, w		; expect 3D00
	addwfc	0x0, f		; expect 3D80
	addwfc	0x7F, 0		; expect 3D7F
	addwfc	0x7F, 1		; expect 3DFF
	addwfc	0x7F, w		; expect 3D7F
	addwfc	0x7F, f		; expect 3DFF
	addwfc	0x20, 0		; expect 3D20
	addwfc	0x20, 1		; expect 3DA0
	addwfc	0x20, w		; expect 3D20
	addwfc	0x20, f		; expect 3DA0
	addwfc	0x70, 0		; expect 3D70
	addwfc	0x70, 1		; expect 3DF0
	addwfc	0x2, 1		; expect 3D82
	addwfc	0x2F		; expect 3DAF M305
	andwf	0x0, 0		; expect 0500
	andwf	0x0, 1		; expect 0580
	andwf	0x0, w		; expect 0500
	andwf	0x0, f		; expect 0580
	andwf	0x7F, 0		; expect 057F
	andwf	0x7F, 1		; expect 05FF
	andwf	0x7F, w		; expect 057F
	andwf	0x7F, f		; expect 05FF
	andwf	0x20, 1		; expect 05A0
	andwf	0x20, f		; expect 05A0
	andwf	0x70, 1		; expect 05F0
	andwf	0x70, f		; expect 05F0
	andwf	0x55, 1		; expect 05D5 W219
	andwf	0x4F		; expect 05CF M305
	asrf	0x0, 0		; expect 3700
	asrf	0x0, 1		; expect 3780
	asrf	0x0, w		; expect 3700
	asrf	0x0, f		; expect 3780
	asrf	0x7F, 0		; expect 377F
	asrf	0x7F, 1		; expect 37FF
	asrf	0x7F, w		; expect 377F
	asrf	0x7F, f		; expect 37FF
	asrf	0x20, f		; expect 37A0
	asrf	0x70, 0		; expect 3770
	asrf	0x16, w		; expect 3716
	asrf	0x69		; expect 37E9 M305 W219
	comf	0x0, 0		; expect 0900
	comf	0x0, 1		; expect 0980
	comf	0x0, w		; expect 0900
	comf	0x0, f		; expect 0980
	comf	0x7F, 0		; expect 097F
	comf	0x7F, 1		; expect 09FF
	comf	0x7F, w		; expect 097F
	comf	0x7F, f		; expect 09FF
	comf	0x70, 0		; expect 0970
	comf	0x70, 1		; expect 09F0
	comf	0x5A, 0		; expect 095A W219
	comf	0x5A, w		; expect 095A W219
	comf	0x5A, f		; expect 09DA W219
	comf	0x4C		; expect 09CC M305
	decf	0x0, 0		; expect 0300
	decf	0x0, 1		; expect 0380
	decf	0x0, w		; expect 0300
	decf	0x0, f		; expect 0380
	decf	0x7F, 0		; expect 037F
	decf	0x7F, 1		; expect 03FF
	decf	0x7F, w		; expect 037F
	decf	0x7F, f		; expect 03FF
	decf	0x70, 0		; expect 0370
	decf	0x70, f		; expect 03F0
	decf	0x0, 0		; expect 0300
	decf	0x0, 1		; expect 0380
	decf	0x0, w		; expect 0300
	decf	0x0, f		; expect 0380
	decf	0x2E		; expect 03AE M305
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
	decfsz	0x20, w		; expect 0B20
	decfsz	0x20, f		; expect 0BA0
	decfsz	0x70, 0		; expect 0B70
	decfsz	0x70, 1		; expect 0BF0
	decfsz	0x70, w		; expect 0B70
	decfsz	0x2F, 1		; expect 0BAF
	decfsz	0x22		; expect 0BA2 M305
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
	incf	0x70, f		; expect 0AF0
	incf	0x39, 1		; expect 0AB9
	incf	0x39, w		; expect 0A39
	incf	0x26		; expect 0AA6 M305
	incfsz	0x0, 0		; expect 0F00
	incfsz	0x0, 1		; expect 0F80
	incfsz	0x0, w		; expect 0F00
	incfsz	0x0, f		; expect 0F80
	incfsz	0x7F, 0		; expect 0F7F
	incfsz	0x7F, 1		; expect 0FFF
	incfsz	0x7F, w		; expect 0F7F
	incfsz	0x7F, f		; expect 0FFF
	incfsz	0x20, w		; expect 0F20
	incfsz	0x70, 0		; expect 0F70
	incfsz	0x4E, 1		; expect 0FCE
	incfsz	0x4E, w		; expect 0F4E
	incfsz	0x4E, f		; expect 0FCE
	incfsz	0x69		; expect 0FE9 M305 W219
	iorwf	0x0, 0		; expect 0400
	iorwf	0x0, 1		; expect 0480
	iorwf	0x0, w		; expect 0400
	iorwf	0x0, f		; expect 0480
	iorwf	0x7F, 0		; expect 047F
	iorwf	0x7F, 1		; expect 04FF
	iorwf	0x7F, w		; expect 047F
	iorwf	0x7F, f		; expect 04FF
	iorwf	0x20, 0		; expect 0420
	iorwf	0x20, 1		; expect 04A0
	iorwf	0x70, 1		; expect 04F0
	iorwf	0x70, w		; expect 0470
	iorwf	0x70, f		; expect 04F0
	iorwf	0x6E, 0		; expect 046E W219
	iorwf	0x6E, 1		; expect 04EE W219
	iorwf	0x64		; expect 04E4 M305 W219
	lslf	0x0, 0		; expect 3500
	lslf	0x0, 1		; expect 3580
	lslf	0x0, w		; expect 3500
	lslf	0x0, f		; expect 3580
	lslf	0x7F, 0		; expect 357F
	lslf	0x7F, 1		; expect 35FF
	lslf	0x7F, w		; expect 357F
	lslf	0x7F, f		; expect 35FF
	lslf	0x20, 0		; expect 3520
	lslf	0x20, w		; expect 3520
	lslf	0x20, f		; expect 35A0
	lslf	0x70, 0		; expect 3570
	lslf	0x70, 1		; expect 35F0
	lslf	0x7C, 1		; expect 35FC
	lslf	0x49		; expect 35C9 M305
	lsrf	0x0, 0		; expect 3600
	lsrf	0x0, 1		; expect 3680
	lsrf	0x0, w		; expect 3600
	lsrf	0x0, f		; expect 3680
	lsrf	0x7F, 0		; expect 367F
	lsrf	0x7F, 1		; expect 36FF
	lsrf	0x7F, w		; expect 367F
	lsrf	0x7F, f		; expect 36FF
	lsrf	0x20, 0		; expect 3620
	lsrf	0x70, 0		; expect 3670
	lsrf	0x70, 1		; expect 36F0
	lsrf	0x70, f		; expect 36F0
	lsrf	0xA, 1		; expect 368A
	lsrf	0xA, w		; expect 360A
	lsrf	0xA, f		; expect 368A
	lsrf	0x6E		; expect 36EE M305 W219
	movf	0x0, 0		; expect 0800
	movf	0x0, 1		; expect 0880
	movf	0x0, w		; expect 0800
	movf	0x0, f		; expect 0880
	movf	0x7F, 0		; expect 087F
	movf	0x7F, 1		; expect 08FF
	movf	0x7F, w		; expect 087F
	movf	0x7F, f		; expect 08FF
	movf	0x20, 0		; expect 0820
	movf	0x20, 1		; expect 08A0
	movf	0x20, f		; expect 08A0
	movf	0x70, 1		; expect 08F0
	movf	0x3, 0		; expect 0803
	movf	0x3, 1		; expect 0883
	movf	0x3, w		; expect 0803
	movf	0x3, f		; expect 0883
	movf	0x48		; expect 08C8 M305
	rlf	0x0, 0		; expect 0D00
	rlf	0x0, 1		; expect 0D80
	rlf	0x0, w		; expect 0D00
	rlf	0x0, f		; expect 0D80
	rlf	0x7F, 0		; expect 0D7F
	rlf	0x7F, 1		; expect 0DFF
	rlf	0x7F, w		; expect 0D7F
	rlf	0x7F, f		; expect 0DFF
	rlf	0x20, 0		; expect 0D20
	rlf	0x20, w		; expect 0D20
	rlf	0x20, f		; expect 0DA0
	rlf	0xA, 0		; expect 0D0A
	rlf	0xA, 1		; expect 0D8A
	rlf	0xA, w		; expect 0D0A
	rlf	0xA, f		; expect 0D8A
	rlf	0x39		; expect 0DB9 M305
	rrf	0x0, 0		; expect 0C00
	rrf	0x0, 1		; expect 0C80
	rrf	0x0, w		; expect 0C00
	rrf	0x0, f		; expect 0C80
	rrf	0x7F, 0		; expect 0C7F
	rrf	0x7F, 1		; expect 0CFF
	rrf	0x7F, w		; expect 0C7F
	rrf	0x7F, f		; expect 0CFF
	rrf	0x20, 1		; expect 0CA0
	rrf	0x20, w		; expect 0C20
	rrf	0x70, w		; expect 0C70
	rrf	0x70, f		; expect 0CF0
	rrf	0x3F, w		; expect 0C3F
	rrf	0x3F, f		; expect 0CBF
	rrf	0x3F		; expect 0CBF M305
	subwf	0x0, 0		; expect 0200
	subwf	0x0, 1		; expect 0280
	subwf	0x0, w		; expect 0200
	subwf	0x0, f		; expect 0280
	subwf	0x7F, 0		; expect 027F
	subwf	0x7F, 1		; expect 02FF
	subwf	0x7F, w		; expect 027F
	subwf	0x7F, f		; expect 02FF
	subwf	0x20, 1		; expect 02A0
	subwf	0x70, 0		; expect 0270
	subwf	0x70, w		; expect 0270
	subwf	0x66, w		; expect 0266 W219
	subwf	0x66, f		; expect 02E6 W219
	subwf	0x61		; expect 02E1 M305 W219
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
	subwfb	0x70, w		; expect 3B70
	subwfb	0x4B, 0		; expect 3B4B
	subwfb	0x4B, f		; expect 3BCB
	subwfb	0x57		; expect 3BD7 M305 W219
	swapf	0x0, 0		; expect 0E00
	swapf	0x0, 1		; expect 0E80
	swapf	0x0, w		; expect 0E00
	swapf	0x0, f		; expect 0E80
	swapf	0x7F, 0		; expect 0E7F
	swapf	0x7F, 1		; expect 0EFF
	swapf	0x7F, w		; expect 0E7F
	swapf	0x7F, f		; expect 0EFF
	swapf	0x20, 0		; expect 0E20
	swapf	0x20, w		; expect 0E20
	swapf	0x20, f		; expect 0EA0
	swapf	0x70, 0		; expect 0E70
	swapf	0x70, 1		; expect 0EF0
	swapf	0x70, w		; expect 0E70
	swapf	0x40, 0		; expect 0E40
	swapf	0x40, 1		; expect 0EC0
	swapf	0x40, f		; expect 0EC0
	swapf	0x20		; expect 0EA0 M305
	xorwf	0x0, 0		; expect 0600
	xorwf	0x0, 1		; expect 0680
	xorwf	0x0, w		; expect 0600
	xorwf	0x0, f		; expect 0680
	xorwf	0x7F, 0		; expect 067F
	xorwf	0x7F, 1		; expect 06FF
	xorwf	0x7F, w		; expect 067F
	xorwf	0x7F, f		; expect 06FF
	xorwf	0x20, 0		; expect 0620
	xorwf	0x20, 1		; expect 06A0
	xorwf	0x20, w		; expect 0620
	xorwf	0x70, w		; expect 0670
	xorwf	0x2D, 0		; expect 062D
	xorwf	0x2D, 1		; expect 06AD
	xorwf	0x34		; expect 06B4 M305
	clrf	0x0		; expect 0180
	clrf	0x7F		; expect 01FF
	clrf	0x20		; expect 01A0
	clrf	0x70		; expect 01F0
	clrf	0x34		; expect 01B4
	movwf	0x0		; expect 0080
	movwf	0x7F		; expect 00FF
	movwf	0x20		; expect 00A0
	movwf	0x70		; expect 00F0
	movwf	0x4F		; expect 00CF
	bcf	0x0, 0		; expect 1000
	bcf	0x0, 7		; expect 1380
	bcf	0x0, 4		; expect 1200
	bcf	0x7F, 0		; expect 107F
	bcf	0x7F, 7		; expect 13FF
	bcf	0x7F, 5		; expect 12FF
	bcf	0x4C, 0		; expect 104C
	bcf	0x4C, 7		; expect 13CC
	bcf	0x4C, 2		; expect 114C
	bsf	0x0, 0		; expect 1400
	bsf	0x0, 7		; expect 1780
	bsf	0x0, 1		; expect 1480
	bsf	0x7F, 0		; expect 147F
	bsf	0x7F, 7		; expect 17FF
	bsf	0x7F, 1		; expect 14FF
	bsf	0x76, 0		; expect 1476
	bsf	0x76, 7		; expect 17F6
	bsf	0x76, 6		; expect 1776
	btfsc	0x0, 0		; expect 1800
	btfsc	0x0, 7		; expect 1B80
	btfsc	0x0, 2		; expect 1900
	btfsc	0x7F, 0		; expect 187F
	btfsc	0x7F, 7		; expect 1BFF
	btfsc	0x7F, 4		; expect 1A7F
	btfsc	0x2D, 0		; expect 182D
	btfsc	0x2D, 7		; expect 1BAD
	btfsc	0x2D, 6		; expect 1B2D
	btfss	0x0, 0		; expect 1C00
	btfss	0x0, 7		; expect 1F80
	btfss	0x0, 0		; expect 1C00
	btfss	0x7F, 0		; expect 1C7F
	btfss	0x7F, 7		; expect 1FFF
	btfss	0x7F, 7		; expect 1FFF
	btfss	0x37, 0		; expect 1C37
	btfss	0x37, 7		; expect 1FB7
	btfss	0x37, 6		; expect 1F37
	addlw	0		; expect 3E00
	addlw	255		; expect 3EFF
	addlw	-128		; expect 3E80
	addlw	178		; expect 3EB2
	andlw	0		; expect 3900
	andlw	255		; expect 39FF
	andlw	-128		; expect 3980
	andlw	196		; expect 39C4
	iorlw	0		; expect 3800
	iorlw	255		; expect 38FF
	iorlw	-128		; expect 3880
	iorlw	84		; expect 3854
	movlw	0		; expect 3000
	movlw	255		; expect 30FF
	movlw	-128		; expect 3080
	movlw	20		; expect 3014
	retlw	0		; expect 3400
	retlw	255		; expect 34FF
	retlw	-128		; expect 3480
	retlw	46		; expect 342E
	sublw	0		; expect 3C00
	sublw	255		; expect 3CFF
	sublw	-128		; expect 3C80
	sublw	130		; expect 3C82
	xorlw	0		; expect 3A00
	xorlw	255		; expect 3AFF
	xorlw	-128		; expect 3A80
	xorlw	51		; expect 3A33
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
	movlb	17		; expect 0031
	movlp	0		; expect 3180
	movlp	127		; expect 31FF
	movlp	21		; expect 3195
	goto	0x0		; expect 2800
	goto	0x3FF		; expect 2BFF
	goto	0x11C		; expect 291C
	call	0x0		; expect 2000
	call	0x3FF		; expect 23FF
	call	0xA7		; expect 20A7
back
	bra	$-255		; expect 3300
	bra	$+256		; expect 32FF
	bra	$+0		; expect 33FF
	bra	$+1		; expect 3200
	bra	$+28		; expect 321B
	bra	back		; expect 33FA
	bra	ahead		; expect 326D
	addfsr	FSR0, -32	; expect 3120
	addfsr	FSR0, 31	; expect 311F
	addfsr	FSR0, 0		; expect 3100
	addfsr	FSR0, -2	; expect 313E
	addfsr	FSR1, -32	; expect 3160
	addfsr	FSR1, 31	; expect 315F
	addfsr	FSR1, 0		; expect 3140
	addfsr	FSR1, 16	; expect 3150
	addfsr	4, -32		; expect 3120
	addfsr	4, 31		; expect 311F
	addfsr	4, 0		; expect 3100
	addfsr	4, 23		; expect 3117
	addfsr	6, -32		; expect 3160
	addfsr	6, 31		; expect 315F
	addfsr	6, 0		; expect 3140
	addfsr	6, 18		; expect 3152
	moviw	++FSR0		; expect 0010
	moviw	--FSR0		; expect 0011
	moviw	FSR0++		; expect 0012
	moviw	FSR0--		; expect 0013
	moviw	-32[FSR0]	; expect 3F20
	moviw	31[FSR0]	; expect 3F1F
	moviw	0[FSR0]		; expect 3F00
	moviw	-11[FSR0]	; expect 3F35
	moviw	FSR0		; expect 3F00
	moviw	++FSR1		; expect 0014
	moviw	--FSR1		; expect 0015
	moviw	FSR1++		; expect 0016
	moviw	FSR1--		; expect 0017
	moviw	-32[FSR1]	; expect 3F60
	moviw	31[FSR1]	; expect 3F5F
	moviw	0[FSR1]		; expect 3F40
	moviw	9[FSR1]		; expect 3F49
	moviw	FSR1		; expect 3F40
	moviw	++INDF0		; expect 0010
	moviw	--INDF0		; expect 0011
	moviw	INDF0++		; expect 0012
	moviw	INDF0--		; expect 0013
	moviw	-32[INDF0]	; expect 3F20
	moviw	31[INDF0]	; expect 3F1F
	moviw	0[INDF0]	; expect 3F00
	moviw	24[INDF0]	; expect 3F18
	moviw	INDF0		; expect 3F00
	moviw	++INDF1		; expect 0014
	moviw	--INDF1		; expect 0015
	moviw	INDF1++		; expect 0016
	moviw	INDF1--		; expect 0017
	moviw	-32[INDF1]	; expect 3F60
	moviw	31[INDF1]	; expect 3F5F
	moviw	0[INDF1]	; expect 3F40
	moviw	-16[INDF1]	; expect 3F70
	moviw	INDF1		; expect 3F40
	movwi	++FSR0		; expect 0018
	movwi	--FSR0		; expect 0019
	movwi	FSR0++		; expect 001A
	movwi	FSR0--		; expect 001B
	movwi	-32[FSR0]	; expect 3FA0
	movwi	31[FSR0]	; expect 3F9F
	movwi	0[FSR0]		; expect 3F80
	movwi	30[FSR0]	; expect 3F9E
	movwi	FSR0		; expect 3F80
	movwi	++FSR1		; expect 001C
	movwi	--FSR1		; expect 001D
	movwi	FSR1++		; expect 001E
	movwi	FSR1--		; expect 001F
	movwi	-32[FSR1]	; expect 3FE0
	movwi	31[FSR1]	; expect 3FDF
	movwi	0[FSR1]		; expect 3FC0
	movwi	-5[FSR1]	; expect 3FFB
	movwi	FSR1		; expect 3FC0
	movwi	++INDF0		; expect 0018
	movwi	--INDF0		; expect 0019
	movwi	INDF0++		; expect 001A
	movwi	INDF0--		; expect 001B
	movwi	-32[INDF0]	; expect 3FA0
	movwi	31[INDF0]	; expect 3F9F
	movwi	0[INDF0]	; expect 3F80
	movwi	-17[INDF0]	; expect 3FAF
	movwi	INDF0		; expect 3F80
	movwi	++INDF1		; expect 001C
	movwi	--INDF1		; expect 001D
	movwi	INDF1++		; expect 001E
	movwi	INDF1--		; expect 001F
	movwi	-32[INDF1]	; expect 3FE0
	movwi	31[INDF1]	; expect 3FDF
	movwi	0[INDF1]	; expect 3FC0
	movwi	23[INDF1]	; expect 3FD7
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
	banksel	0xD10		; expect 003A
	banksel	0x2000		; expect 0020
	banksel	0x29AF		; expect 0033
	pagesel	0x0		; M312
	pagesel	0x3FF		; M312
	pagesel	0xF1		; M312
	pagesel	0x0		; M312
	pagesel	ahead		; M312
	lcall	0x3FF		; expect 23FF M312
	lgoto	start		; expect 2800 M312
	pageselw	0x3FF	; M312
	bankisel	0x2A91	; expect 1005 1485 1105 1585
	movlw	low 0x8000	; expect 3000
	movlw	high (0x8000 + 0x12) ; expect 3080
ahead	nop			; expect 0000
	end
