; The enhanced mid-range core's instructions in every operand form, with
; boundary and random operands, on the PIC16F1789 (16384 words).
	list	p=16f1789, r=dec
	include	p16f1789.inc
start
	addwf	0x0, 0		; expect 0700
	addwf	0x0, 1		; expect 0780
	addwf	0x0, w		; expect 0700
	addwf	0x0, f		; expect 0780
	addwf	0x7F, 0		; expect 077F
	addwf	0x7F, 1		; expect 07FF
	addwf	0x7F, w		; expect 077F
	addwf	0x7F, f		; expect 07FF
	addwf	0x20, w		; expect 0720
	addwf	0x20, f		; expect 07A0
	addwf	0x70, 0		; expect 0770
	addwf	0x70, f		; expect 07F0
	addwf	0x41, 0		; expect 0741
	addwf	0x41, 1		; expect 07C1
	addwf	0x34		; expect 07B4 M305
	addwfc	0x0, 0		; expect 3D00
	addwfc	0x0, 1		; expect 3D80
	addwfc	0x0, w		; expect 3D00
	addwfc	0x0, f		; expect 3D80
	addwfc	0x7F, 0		; expect 3D7F
	addwfc	0x7F, 1		; expect 3DFF
	addwfc	0x7F, w		; expect 3D7F
	addwfc	0x7F, f		; expect 3DFF
	addwfc	0x20, 1		; expect 3DA0
	addwfc	0x70, 1		; expect 3DF0
	addwfc	0x12, w		; expect 3D12
	addwfc	0x12, f		; expect 3D92
	addwfc	0x35		; expect 3DB5 M305
	andwf	0x0, 0		; expect 0500
	andwf	0x0, 1		; expect 0580
	andwf	0x0, w		; expect 0500
	andwf	0x0, f		; expect 0580
	andwf	0x7F, 0		; expect 057F
	andwf	0x7F, 1		; expect 05FF
	andwf	0x7F, w		; expect 057F
	andwf	0x7F, f		; expect 05FF
	andwf	0x20, 0		; expect 0520
	andwf	0x20, w		; expect 0520
	andwf	0x20, f		; expect 05A0
	andwf	0x70, 0		; expect 0570
	andwf	0x70, 1		; expect 05F0
	andwf	0x25, 0		; expect 0525
	andwf	0x25, 1		; expect 05A5
	andwf	0x25, f		; expect 05A5
	andwf	0x50		; expect 05D0 M305
	asrf	0x0, 0		; expect 3700
	asrf	0x0, 1		; expect 3780
	asrf	0x0, w		; expect 3700
	asrf	0x0, f		; expect 3780
	asrf	0x7F, 0		; expect 377F
	asrf	0x7F, 1		; expect 37FF
	asrf	0x7F, w		; expect 377F
	asrf	0x7F, f		; expect 37FF
	asrf	0x20, w		; expect 3720
	asrf	0x20, f		; expect 37A0
	asrf	0x70, w		; expect 3770
	asrf	0x70, f		; expect 37F0
	asrf	0x2, 0		; expect 3702
	asrf	0x2, w		; expect 3702
	asrf	0x4E		; expect 37CE M305
	comf	0x0, 0		; expect 0900
	comf	0x0, 1		; expect 0980
	comf	0x0, w		; expect 0900
	comf	0x0, f		; expect 0980
	comf	0x7F, 0		; expect 097F
	comf	0x7F, 1		; expect 09FF
	comf	0x7F, w		; expect 097F
	comf	0x7F, f		; expect 09FF
	comf	0x20, w		; expect 0920
	comf	0x20, f		; expect 09A0
	comf	0x70, w		; expect 0970
	comf	0x70, f		; expect 09F0
	comf	0x25, w		; expect 0925
	comf	0x25, f		; expect 09A5
	comf	0x27		; expect 09A7 M305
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
	decf	0x70, f		; expect 03F0
	decf	0x8, f		; expect 0388
	decf	0x43		; expect 03C3 M305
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
	decfsz	0x70, 1		; expect 0BF0
	decfsz	0x70, f		; expect 0BF0
	decfsz	0x4A, 1		; expect 0BCA
	decfsz	0x4A, w		; expect 0B4A
	decfsz	0x43		; expect 0BC3 M305
	incf	0x0, 0		; expect 0A00
	incf	0x0, 1		; expect 0A80
	incf	0x0, w		; expect 0A00
	incf	0x0, f		; expect 0A80
	incf	0x7F, 0		; expect 0A7F
	incf	0x7F, 1		; expect 0AFF
	incf	0x7F, w		; expect 0A7F
	incf	0x7F, f		; expect 0AFF
	incf	0x20, 1		; expect 0AA0
	incf	0x20, w		; expect 0A20
	incf	0x20, f		; expect 0AA0
	incf	0x70, w		; expect 0A70
	incf	0x70, f		; expect 0AF0
	incf	0x7C, 0		; expect 0A7C
	incf	0x7C, w		; expect 0A7C
	incf	0x36		; expect 0AB6 M305
	incfsz	0x0, 0		; expect 0F00
	incfsz	0x0, 1		; expect 0F80
	incfsz	0x0, w		; expect 0F00
	incfsz	0x0, f		; expect 0F80
	incfsz	0x7F, 0		; expect 0F7F
	incfsz	0x7F, 1		; expect 0FFF
	incfsz	0x7F, w		; expect 0F7F
	incfsz	0x7F, f		; expect 0FFF
	incfsz	0x20, f		; expect 0FA0
	incfsz	0x70, f		; expect 0FF0
	incfsz	0x23		; expect 0FA3 M305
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
	iorwf	0x20, w		; expect 0420
	iorwf	0x20, f		; expect 04A0
	iorwf	0x70, 0		; expect 0470
	iorwf	0x70, 1		; expect 04F0
	iorwf	0x70, w		; expect 0470
	iorwf	0x70, f		; expect 04F0
	iorwf	0x32, 0		; expect 0432
	iorwf	0x32, f		; expect 04B2
	iorwf	0x4F		; expect 04CF M305
	lslf	0x0, 0		; expect 3500
	lslf	0x0, 1		; expect 3580
	lslf	0x0, w		; expect 3500
	lslf	0x0, f		; expect 3580
	lslf	0x7F, 0		; expect 357F
	lslf	0x7F, 1		; expect 35FF
	lslf	0x7F, w		; expect 357F
	lslf	0x7F, f		; expect 35FF
	lslf	0x20, 0		; expect 3520
	lslf	0x20, 1		; expect 35A0
	lslf	0x70, 0		; expect 3570
	lslf	0x70, 1		; expect 35F0
	lslf	0x70, w		; expect 3570
	lslf	0x70, f		; expect 35F0
	lslf	0x0, 0		; expect 3500
	lslf	0x0, 1		; expect 3580
	lslf	0x0, w		; expect 3500
	lslf	0x0, f		; expect 3580
	lslf	0x50		; expect 35D0 M305
	lsrf	0x0, 0		; expect 3600
	lsrf	0x0, 1		; expect 3680
	lsrf	0x0, w		; expect 3600
	lsrf	0x0, f		; expect 3680
	lsrf	0x7F, 0		; expect 367F
	lsrf	0x7F, 1		; expect 36FF
	lsrf	0x7F, w		; expect 367F
	lsrf	0x7F, f		; expect 36FF
	lsrf	0x20, 1		; expect 36A0
	lsrf	0x70, 0		; expect 3670
	lsrf	0x70, 1		; expect 36F0
	lsrf	0x70, w		; expect 3670
	lsrf	0x70, f		; expect 36F0
	lsrf	0x7A, 1		; expect 36FA
	lsrf	0x6C		; expect 36EC M305
	movf	0x0, 0		; expect 0800
	movf	0x0, 1		; expect 0880
	movf	0x0, w		; expect 0800
	movf	0x0, f		; expect 0880
	movf	0x7F, 0		; expect 087F
	movf	0x7F, 1		; expect 08FF
	movf	0x7F, w		; expect 087F
	movf	0x7F, f		; expect 08FF
	movf	0x20, 0		; expect 0820
	movf	0x20, f		; expect 08A0
	movf	0x70, 0		; expect 0870
	movf	0x70, 1		; expect 08F0
	movf	0x70, w		; expect 0870
	movf	0x70, f		; expect 08F0
	movf	0x42, 1		; expect 08C2
	movf	0x42, w		; expect 0842
	movf	0x42, f		; expect 08C2
	movf	0x5E		; expect 08DE M305
	rlf	0x0, 0		; expect 0D00
	rlf	0x0, 1		; expect 0D80
	rlf	0x0, w		; expect 0D00
	rlf	0x0, f		; expect 0D80
	rlf	0x7F, 0		; expect 0D7F
	rlf	0x7F, 1		; expect 0DFF
	rlf	0x7F, w		; expect 0D7F
	rlf	0x7F, f		; expect 0DFF
	rlf	0x20, 1		; expect 0DA0
	rlf	0x20, w		; expect 0D20
	rlf	0x20, f		; expect 0DA0
	rlf	0x70, f		; expect 0DF0
	rlf	0x44, 0		; expect 0D44
	rlf	0x44, f		; expect 0DC4
	rlf	0x20		; expect 0DA0 M305
	rrf	0x0, 0		; expect 0C00
	rrf	0x0, 1		; expect 0C80
	rrf	0x0, w		; expect 0C00
	rrf	0x0, f		; expect 0C80
	rrf	0x7F, 0		; expect 0C7F
	rrf	0x7F, 1		; expect 0CFF
	rrf	0x7F, w		; expect 0C7F
	rrf	0x7F, f		; expect 0CFF
	rrf	0x70, 1		; expect 0CF0
	rrf	0x40, 1		; expect 0CC0
	rrf	0x40, f		; expect 0CC0
	rrf	0x20		; expect 0CA0 M305
	subwf	0x0, 0		; expect 0200
	subwf	0x0, 1		; expect 0280
	subwf	0x0, w		; expect 0200
	subwf	0x0, f		; expect 0280
	subwf	0x7F, 0		; expect 027F
	subwf	0x7F, 1		; expect 02FF
	subwf	0x7F, w		; expect 027F
	subwf	0x7F, f		; expect 02FF
	subwf	0x20, 1		; expect 02A0
	subwf	0x20, f		; expect 02A0
	subwf	0x70, 1		; expect 02F0
	subwf	0x70, w		; expect 0270
	subwf	0x70, f		; expect 02F0
	subwf	0x6E, 1		; expect 02EE
	subwf	0x6E, w		; expect 026E
	subwf	0x6E, f		; expect 02EE
	subwf	0x53		; expect 02D3 M305
	subwfb	0x0, 0		; expect 3B00
	subwfb	0x0, 1		; expect 3B80
	subwfb	0x0, w		; expect 3B00
	subwfb	0x0, f		; expect 3B80
	subwfb	0x7F, 0		; expect 3B7F
	subwfb	0x7F, 1		; expect 3BFF
	subwfb	0x7F, w		; expect 3B7F
	subwfb	0x7F, f		; expect 3BFF
	subwfb	0x20, 1		; expect 3BA0
	subwfb	0x20, f		; expect 3BA0
	subwfb	0x70, 0		; expect 3B70
	subwfb	0x70, w		; expect 3B70
	subwfb	0x70, f		; expect 3BF0
	subwfb	0x7C, 0		; expect 3B7C
	subwfb	0x7C, 1		; expect 3BFC
	subwfb	0x7C, w		; expect 3B7C
	subwfb	0x53		; expect 3BD3 M305
	swapf	0x0, 0		; expect 0E00
	swapf	0x0, 1		; expect 0E80
	swapf	0x0, w		; expect 0E00
	swapf	0x0, f		; expect 0E80
	swapf	0x7F, 0		; expect 0E7F
	swapf	0x7F, 1		; expect 0EFF
	swapf	0x7F, w		; expect 0E7F
	swapf	0x7F, f		; expect 0EFF
	swapf	0x20, 0		; expect 0E20
	swapf	0x20, f		; expect 0EA0
	swapf	0x70, w		; expect 0E70
	swapf	0x70, f		; expect 0EF0
	swapf	0x22, 0		; expect 0E22
	swapf	0x22, w		; expect 0E22
	swapf	0x3E		; expect 0EBE M305
	xorwf	0x0, 0		; expect 0600
	xorwf	0x0, 1		; expect 0680
	xorwf	0x0, w		; expect 0600
	xorwf	0x0, f		; expect 0680
	xorwf	0x7F, 0		; expect 067F
	xorwf	0x7F, 1		; expect 06FF
	xorwf	0x7F, w		; expect 067F
	xorwf	0x7F, f		; expect 06FF
	xorwf	0x20, 1		; expect 06A0
	xorwf	0x20, w		; expect 0620
	xorwf	0x20, f		; expect 06A0
	xorwf	0x70, 1		; expect 06F0
	xorwf	0x5F, 0		; expect 065F
	xorwf	0x5F, f		; expect 06DF
	xorwf	0x3C		; expect 06BC M305
	clrf	0x0		; expect 0180
	clrf	0x7F		; expect 01FF
	clrf	0x20		; expect 01A0
	clrf	0x70		; expect 01F0
	clrf	0x1D		; expect 019D W219
	movwf	0x0		; expect 0080
	movwf	0x7F		; expect 00FF
	movwf	0x20		; expect 00A0
	movwf	0x70		; expect 00F0
	movwf	0x15		; expect 0095
	bcf	0x0, 0		; expect 1000
	bcf	0x0, 7		; expect 1380
	bcf	0x0, 3		; expect 1180
	bcf	0x7F, 0		; expect 107F
	bcf	0x7F, 7		; expect 13FF
	bcf	0x7F, 2		; expect 117F
	bcf	0x7D, 0		; expect 107D
	bcf	0x7D, 7		; expect 13FD
	bcf	0x7D, 6		; expect 137D
	bsf	0x0, 0		; expect 1400
	bsf	0x0, 7		; expect 1780
	bsf	0x0, 3		; expect 1580
	bsf	0x7F, 0		; expect 147F
	bsf	0x7F, 7		; expect 17FF
	bsf	0x7F, 4		; expect 167F
	bsf	0x5A, 0		; expect 145A
	bsf	0x5A, 7		; expect 17DA
	bsf	0x5A, 5		; expect 16DA
	btfsc	0x0, 0		; expect 1800
	btfsc	0x0, 7		; expect 1B80
	btfsc	0x0, 6		; expect 1B00
	btfsc	0x7F, 0		; expect 187F
	btfsc	0x7F, 7		; expect 1BFF
	btfsc	0x7F, 6		; expect 1B7F
	btfsc	0x59, 0		; expect 1859
	btfsc	0x59, 7		; expect 1BD9
	btfsc	0x59, 2		; expect 1959
	btfss	0x0, 0		; expect 1C00
	btfss	0x0, 7		; expect 1F80
	btfss	0x0, 4		; expect 1E00
	btfss	0x7F, 0		; expect 1C7F
	btfss	0x7F, 7		; expect 1FFF
	btfss	0x7F, 6		; expect 1F7F
	btfss	0x5B, 0		; expect 1C5B
	btfss	0x5B, 7		; expect 1FDB
	btfss	0x5B, 5		; expect 1EDB
	addlw	0		; expect 3E00
	addlw	255		; expect 3EFF
	addlw	-128		; expect 3E80
	addlw	18		; expect 3E12
	andlw	0		; expect 3900
	andlw	255		; expect 39FF
	andlw	-128		; expect 3980
	andlw	110		; expect 396E
	iorlw	0		; expect 3800
	iorlw	255		; expect 38FF
	iorlw	-128		; expect 3880
	iorlw	92		; expect 385C
	movlw	0		; expect 3000
	movlw	255		; expect 30FF
	movlw	-128		; expect 3080
	movlw	202		; expect 30CA
	retlw	0		; expect 3400
	retlw	255		; expect 34FF
	retlw	-128		; expect 3480
	retlw	32		; expect 3420
	sublw	0		; expect 3C00
	sublw	255		; expect 3CFF
	sublw	-128		; expect 3C80
	sublw	49		; expect 3C31
	xorlw	0		; expect 3A00
	xorlw	255		; expect 3AFF
	xorlw	-128		; expect 3A80
	xorlw	18		; expect 3A12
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
	movlb	2		; expect 0022
	movlp	0		; expect 3180
	movlp	127		; expect 31FF
	movlp	47		; expect 31AF
	goto	0x0		; expect 2800
	goto	0x7FF		; expect 2FFF
	goto	0x33D		; expect 2B3D
	call	0x0		; expect 2000
	call	0x7FF		; expect 27FF
	call	0x321		; expect 2321
back
	bra	$-255		; expect 3300
	bra	$+256		; expect 32FF
	bra	$+0		; expect 33FF
	bra	$+1		; expect 3200
	bra	$-179		; expect 334C
	bra	back		; expect 33FA
	bra	ahead		; expect 3276
	addfsr	FSR0, -32	; expect 3120
	addfsr	FSR0, 31	; expect 311F
	addfsr	FSR0, 0		; expect 3100
	addfsr	FSR0, 30	; expect 311E
	addfsr	FSR1, -32	; expect 3160
	addfsr	FSR1, 31	; expect 315F
	addfsr	FSR1, 0		; expect 3140
	addfsr	FSR1, 29	; expect 315D
	addfsr	4, -32		; expect 3120
	addfsr	4, 31		; expect 311F
	addfsr	4, 0		; expect 3100
	addfsr	4, 12		; expect 310C
	addfsr	6, -32		; expect 3160
	addfsr	6, 31		; expect 315F
	addfsr	6, 0		; expect 3140
	addfsr	6, -32		; expect 3160
	moviw	++FSR0		; expect 0010
	moviw	--FSR0		; expect 0011
	moviw	FSR0++		; expect 0012
	moviw	FSR0--		; expect 0013
	moviw	-32[FSR0]	; expect 3F20
	moviw	31[FSR0]	; expect 3F1F
	moviw	0[FSR0]		; expect 3F00
	moviw	22[FSR0]	; expect 3F16
	moviw	FSR0		; expect 3F00
	moviw	++FSR1		; expect 0014
	moviw	--FSR1		; expect 0015
	moviw	FSR1++		; expect 0016
	moviw	FSR1--		; expect 0017
	moviw	-32[FSR1]	; expect 3F60
	moviw	31[FSR1]	; expect 3F5F
	moviw	0[FSR1]		; expect 3F40
	moviw	28[FSR1]	; expect 3F5C
	moviw	FSR1		; expect 3F40
	moviw	++INDF0		; expect 0010
	moviw	--INDF0		; expect 0011
	moviw	INDF0++		; expect 0012
	moviw	INDF0--		; expect 0013
	moviw	-32[INDF0]	; expect 3F20
	moviw	31[INDF0]	; expect 3F1F
	moviw	0[INDF0]	; expect 3F00
	moviw	6[INDF0]	; expect 3F06
	moviw	INDF0		; expect 3F00
	moviw	++INDF1		; expect 0014
	moviw	--INDF1		; expect 0015
	moviw	INDF1++		; expect 0016
	moviw	INDF1--		; expect 0017
	moviw	-32[INDF1]	; expect 3F60
	moviw	31[INDF1]	; expect 3F5F
	moviw	0[INDF1]	; expect 3F40
	moviw	22[INDF1]	; expect 3F56
	moviw	INDF1		; expect 3F40
	movwi	++FSR0		; expect 0018
	movwi	--FSR0		; expect 0019
	movwi	FSR0++		; expect 001A
	movwi	FSR0--		; expect 001B
	movwi	-32[FSR0]	; expect 3FA0
	movwi	31[FSR0]	; expect 3F9F
	movwi	0[FSR0]		; expect 3F80
	movwi	9[FSR0]		; expect 3F89
	movwi	FSR0		; expect 3F80
	movwi	++FSR1		; expect 001C
	movwi	--FSR1		; expect 001D
	movwi	FSR1++		; expect 001E
	movwi	FSR1--		; expect 001F
	movwi	-32[FSR1]	; expect 3FE0
	movwi	31[FSR1]	; expect 3FDF
	movwi	0[FSR1]		; expect 3FC0
	movwi	27[FSR1]	; expect 3FDB
	movwi	FSR1		; expect 3FC0
	movwi	++INDF0		; expect 0018
	movwi	--INDF0		; expect 0019
	movwi	INDF0++		; expect 001A
	movwi	INDF0--		; expect 001B
	movwi	-32[INDF0]	; expect 3FA0
	movwi	31[INDF0]	; expect 3F9F
	movwi	0[INDF0]	; expect 3F80
	movwi	27[INDF0]	; expect 3F9B
	movwi	INDF0		; expect 3F80
	movwi	++INDF1		; expect 001C
	movwi	--INDF1		; expect 001D
	movwi	INDF1++		; expect 001E
	movwi	INDF1--		; expect 001F
	movwi	-32[INDF1]	; expect 3FE0
	movwi	31[INDF1]	; expect 3FDF
	movwi	0[INDF1]	; expect 3FC0
	movwi	-20[INDF1]	; expect 3FEC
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
	banksel	0x621		; expect 002C
	banksel	0x2000		; expect 0020
	banksel	0x29AF		; expect 0033
	pagesel	0x0		; expect 3180
	pagesel	0x3FFF		; expect 31BF
	pagesel	0x13CC		; expect 3193
	pagesel	0x8000		; expect 3180
	pagesel	ahead		; expect 3182
	lcall	0x3FFF		; expect 31BF 27FF
	lgoto	start		; expect 3180 2800
	pageselw	0x3FFF	; expect 303F 008A
	bankisel	0x2A74	; expect 1005 1485 1105 1585
	movlw	low 0x8000	; expect 3000
	movlw	high (0x8000 + 0x12) ; expect 3080
ahead	nop			; expect 0000
	end
