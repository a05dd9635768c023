; The enhanced mid-range core's instructions in every operand form, with
; boundary and random operands, on the PIC16F1823 (2048 words).
	list	p=16f1823, r=dec
	include	p16f1823.inc
start
	addwf	0x0, 0		; expect 0700
	addwf	0x0, 1		; expect 0780
	addwf	0x0, w		; expect 0700
	addwf	0x0, f		; expect 0780
	addwf	0x7F, 0		; expect 077F
	addwf	0x7F, 1		; expect 07FF
	addwf	0x7F, w		; expect 077F
	addwf	0x7F, f		; expect 07FF
	addwf	0x70, w		; expect 0770
	addwf	0xE, f		; expect 078E
	addwf	0x48		; expect 07C8 M305
	addwfc	0x0, 0		; expect 3D00
	addwfc	0x0, 1		; expect 3D80
	addwfc	0x0, w		; expect 3D00
	addwfc	0x0, f		; expect 3D80
	addwfc	0x7F, 0		; expect 3D7F
	addwfc	0x7F, 1		; expect 3DFF
	addwfc	0x7F, w		; expect 3D7F
	addwfc	0x7F, f		; expect 3DFF
	addwfc	0x20, 0		; expect 3D20
	addwfc	0x70, 0		; expect 3D70
	addwfc	0x70, 1		; expect 3DF0
	addwfc	0x61, 0		; expect 3D61
	addwfc	0x61, w		; expect 3D61
	addwfc	0x59		; expect 3DD9 M305
	andwf	0x0, 0		; expect 0500
	andwf	0x0, 1		; expect 0580
	andwf	0x0, w		; expect 0500
	andwf	0x0, f		; expect 0580
	andwf	0x7F, 0		; expect 057F
	andwf	0x7F, 1		; expect 05FF
	andwf	0x7F, w		; expect 057F
	andwf	0x7F, f		; expect 05FF
	andwf	0x20, w		; expect 0520
	andwf	0x70, 0		; expect 0570
	andwf	0x70, f		; expect 05F0
	andwf	0x6E		; expect 05EE M305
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
	asrf	0x20, f		; expect 37A0
	asrf	0x70, f		; expect 37F0
	asrf	0x44, 0		; expect 3744
	asrf	0x44, f		; expect 37C4
	asrf	0x69		; expect 37E9 M305
	comf	0x0, 0		; expect 0900
	comf	0x0, 1		; expect 0980
	comf	0x0, w		; expect 0900
	comf	0x0, f		; expect 0980
	comf	0x7F, 0		; expect 097F
	comf	0x7F, 1		; expect 09FF
	comf	0x7F, w		; expect 097F
	comf	0x7F, f		; expect 09FF
	comf	0x20, 1		; expect 09A0
	comf	0x20, f		; expect 09A0
	comf	0x70, 0		; expect 0970
	comf	0x70, 1		; expect 09F0
	comf	0x70, f		; expect 09F0
	comf	0xC, 1		; expect 098C
	comf	0xC, f		; expect 098C
	comf	0x40		; expect 09C0 M305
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
	decf	0x70, 0		; expect 0370
	decf	0x70, 1		; expect 03F0
	decf	0x70, w		; expect 0370
	decf	0x70, f		; expect 03F0
	decf	0x6F		; expect 03EF M305
	decfsz	0x0, 0		; expect 0B00
	decfsz	0x0, 1		; expect 0B80
	decfsz	0x0, w		; expect 0B00
	decfsz	0x0, f		; expect 0B80
	decfsz	0x7F, 0		; expect 0B7F
	decfsz	0x7F, 1		; expect 0BFF
	decfsz	0x7F, w		; expect 0B7F
	decfsz	0x7F, f		; expect 0BFF
	decfsz	0x20, 1		; expect 0BA0
	decfsz	0x20, f		; expect 0BA0
	decfsz	0x70, 1		; expect 0BF0
	decfsz	0x70, f		; expect 0BF0
	decfsz	0x27, 0		; expect 0B27
	decfsz	0x27, w		; expect 0B27
	decfsz	0x27, f		; expect 0BA7
	decfsz	0x24		; expect 0BA4 M305
	incf	0x0, 0		; expect 0A00
	incf	0x0, 1		; expect 0A80
	incf	0x0, w		; expect 0A00
	incf	0x0, f		; expect 0A80
	incf	0x7F, 0		; expect 0A7F
	incf	0x7F, 1		; expect 0AFF
	incf	0x7F, w		; expect 0A7F
	incf	0x7F, f		; expect 0AFF
	incf	0x20, 0		; expect 0A20
	incf	0x20, 1		; expect 0AA0
	incf	0x70, w		; expect 0A70
	incf	0x70, f		; expect 0AF0
	incf	0x21, 1		; expect 0AA1
	incf	0x21, w		; expect 0A21
	incf	0x21, f		; expect 0AA1
	incf	0x2E		; expect 0AAE M305
	incfsz	0x0, 0		; expect 0F00
	incfsz	0x0, 1		; expect 0F80
	incfsz	0x0, w		; expect 0F00
	incfsz	0x0, f		; expect 0F80
	incfsz	0x7F, 0		; expect 0F7F
	incfsz	0x7F, 1		; expect 0FFF
	incfsz	0x7F, w		; expect 0F7F
	incfsz	0x7F, f		; expect 0FFF
	incfsz	0x20, 1		; expect 0FA0
	incfsz	0x70, 1		; expect 0FF0
	incfsz	0x16, 0		; expect 0F16
	incfsz	0x16, 1		; expect 0F96
	incfsz	0x16, f		; expect 0F96
	incfsz	0x2C		; expect 0FAC M305
	iorwf	0x0, 0		; expect 0400
	iorwf	0x0, 1		; expect 0480
	iorwf	0x0, w		; expect 0400
	iorwf	0x0, f		; expect 0480
	iorwf	0x7F, 0		; expect 047F
	iorwf	0x7F, 1		; expect 04FF
	iorwf	0x7F, w		; expect 047F
	iorwf	0x7F, f		; expect 04FF
	iorwf	0x20, 1		; expect 04A0
	iorwf	0x20, w		; expect 0420
	iorwf	0x70, 1		; expect 04F0
	iorwf	0x70, w		; expect 0470
	iorwf	0x70, f		; expect 04F0
	iorwf	0x7A, 0		; expect 047A
	iorwf	0x7A, 1		; expect 04FA
	iorwf	0x7A, f		; expect 04FA
	iorwf	0x44		; expect 04C4 M305
	lslf	0x0, 0		; expect 3500
	lslf	0x0, 1		; expect 3580
	lslf	0x0, w		; expect 3500
	lslf	0x0, f		; expect 3580
	lslf	0x7F, 0		; expect 357F
	lslf	0x7F, 1		; expect 35FF
	lslf	0x7F, w		; expect 357F
	lslf	0x7F, f		; expect 35FF
	lslf	0x20, 1		; expect 35A0
	lslf	0x20, w		; expect 3520
	lslf	0x20, f		; expect 35A0
	lslf	0x70, 0		; expect 3570
	lslf	0x6, 1		; expect 3586
	lslf	0x5F		; expect 35DF M305
	lsrf	0x0, 0		; expect 3600
	lsrf	0x0, 1		; expect 3680
	lsrf	0x0, w		; expect 3600
	lsrf	0x0, f		; expect 3680
	lsrf	0x7F, 0		; expect 367F
	lsrf	0x7F, 1		; expect 36FF
	lsrf	0x7F, w		; expect 367F
	lsrf	0x7F, f		; expect 36FF
	lsrf	0x20, w		; expect 3620
	lsrf	0x20, f		; expect 36A0
	lsrf	0x70, 0		; expect 3670
	lsrf	0x70, 1		; expect 36F0
	lsrf	0x70, w		; expect 3670
	lsrf	0x4A, f		; expect 36CA
	lsrf	0x4D		; expect 36CD M305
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
	movf	0x20, w		; expect 0820
	movf	0x70, 1		; expect 08F0
	movf	0x70, f		; expect 08F0
	movf	0x2D, f		; expect 08AD
	movf	0x62		; expect 08E2 M305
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
	rlf	0x70, w		; expect 0D70
	rlf	0x3F, 0		; expect 0D3F
	rlf	0x3F, 1		; expect 0DBF
	rlf	0x5C		; expect 0DDC M305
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
	rrf	0x5C, w		; expect 0C5C
	rrf	0x68		; expect 0CE8 M305
	subwf	0x0, 0		; expect 0200
	subwf	0x0, 1		; expect 0280
	subwf	0x0, w		; expect 0200
	subwf	0x0, f		; expect 0280
	subwf	0x7F, 0		; expect 027F
	subwf	0x7F, 1		; expect 02FF
	subwf	0x7F, w		; expect 027F
	subwf	0x7F, f		; expect 02FF
	subwf	0x20, 0		; expect 0220
	subwf	0x20, w		; expect 0220
	subwf	0x70, 0		; expect 0270
	subwf	0x70, 1		; expect 02F0
	subwf	0x70, f		; expect 02F0
	subwf	0x62, 0		; expect 0262
	subwf	0x62, w		; expect 0262
	subwf	0x62, f		; expect 02E2
	subwf	0x5E		; expect 02DE M305
	subwfb	0x0, 0		; expect 3B00
	subwfb	0x0, 1		; expect 3B80
	subwfb	0x0, w		; expect 3B00
	subwfb	0x0, f		; expect 3B80
	subwfb	0x7F, 0		; expect 3B7F
	subwfb	0x7F, 1		; expect 3BFF
	subwfb	0x7F, w		; expect 3B7F
	subwfb	0x7F, f		; expect 3BFF
	subwfb	0x20, 1		; expect 3BA0
	subwfb	0x70, 0		; expect 3B70
	subwfb	0x10, 0		; expect 3B10 W219
	subwfb	0x10, 1		; expect 3B90 W219
	subwfb	0x10, w		; expect 3B10 W219
	subwfb	0x10, f		; expect 3B90 W219
	subwfb	0x45		; expect 3BC5 M305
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
	swapf	0x70, 1		; expect 0EF0
	swapf	0x70, f		; expect 0EF0
	swapf	0x27, f		; expect 0EA7
	swapf	0x2B		; expect 0EAB M305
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
	xorwf	0x20, f		; expect 06A0
	xorwf	0x70, 1		; expect 06F0
	xorwf	0x70, w		; expect 0670
	xorwf	0x70, f		; expect 06F0
	xorwf	0x35, 0		; expect 0635
	xorwf	0x35, 1		; expect 06B5
	xorwf	0x35, w		; expect 0635
	xorwf	0x35, f		; expect 06B5
	xorwf	0x45		; expect 06C5 M305
	clrf	0x0		; expect 0180
	clrf	0x7F		; expect 01FF
	clrf	0x20		; expect 01A0
	clrf	0x70		; expect 01F0
	clrf	0x76		; expect 01F6
	movwf	0x0		; expect 0080
	movwf	0x7F		; expect 00FF
	movwf	0x20		; expect 00A0
	movwf	0x70		; expect 00F0
	movwf	0x22		; expect 00A2
	bcf	0x0, 0		; expect 1000
	bcf	0x0, 7		; expect 1380
	bcf	0x0, 3		; expect 1180
	bcf	0x7F, 0		; expect 107F
	bcf	0x7F, 7		; expect 13FF
	bcf	0x7F, 4		; expect 127F
	bcf	0x71, 0		; expect 1071
	bcf	0x71, 7		; expect 13F1
	bcf	0x71, 5		; expect 12F1
	bsf	0x0, 0		; expect 1400
	bsf	0x0, 7		; expect 1780
	bsf	0x0, 1		; expect 1480
	bsf	0x7F, 0		; expect 147F
	bsf	0x7F, 7		; expect 17FF
	bsf	0x7F, 3		; expect 15FF
	bsf	0x28, 0		; expect 1428
	bsf	0x28, 7		; expect 17A8
	bsf	0x28, 7		; expect 17A8
	btfsc	0x0, 0		; expect 1800
	btfsc	0x0, 7		; expect 1B80
	btfsc	0x0, 5		; expect 1A80
	btfsc	0x7F, 0		; expect 187F
	btfsc	0x7F, 7		; expect 1BFF
	btfsc	0x7F, 2		; expect 197F
	btfsc	0x30, 0		; expect 1830
	btfsc	0x30, 7		; expect 1BB0
	btfsc	0x30, 5		; expect 1AB0
	btfss	0x0, 0		; expect 1C00
	btfss	0x0, 7		; expect 1F80
	btfss	0x0, 2		; expect 1D00
	btfss	0x7F, 0		; expect 1C7F
	btfss	0x7F, 7		; expect 1FFF
	btfss	0x7F, 3		; expect 1DFF
	btfss	0x23, 0		; expect 1C23
	btfss	0x23, 7		; expect 1FA3
	btfss	0x23, 4		; expect 1E23
	addlw	0		; expect 3E00
	addlw	255		; expect 3EFF
	addlw	-128		; expect 3E80
	addlw	193		; expect 3EC1
	andlw	0		; expect 3900
	andlw	255		; expect 39FF
	andlw	-128		; expect 3980
	andlw	204		; expect 39CC
	iorlw	0		; expect 3800
	iorlw	255		; expect 38FF
	iorlw	-128		; expect 3880
	iorlw	175		; expect 38AF
	movlw	0		; expect 3000
	movlw	255		; expect 30FF
	movlw	-128		; expect 3080
	movlw	143		; expect 308F
	retlw	0		; expect 3400
	retlw	255		; expect 34FF
	retlw	-128		; expect 3480
	retlw	164		; expect 34A4
	sublw	0		; expect 3C00
	sublw	255		; expect 3CFF
	sublw	-128		; expect 3C80
	sublw	204		; expect 3CCC
	xorlw	0		; expect 3A00
	xorlw	255		; expect 3AFF
	xorlw	-128		; expect 3A80
	xorlw	149		; expect 3A95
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
	movlb	4		; expect 0024
	movlp	0		; expect 3180
	movlp	127		; expect 31FF
	movlp	94		; expect 31DE
	goto	0x0		; expect 2800
	goto	0x7FF		; expect 2FFF
	goto	0x4EF		; expect 2CEF
	call	0x0		; expect 2000
	call	0x7FF		; expect 27FF
	call	0x652		; expect 2652
back
	bra	$-255		; expect 3300
	bra	$+256		; expect 32FF
	bra	$+0		; expect 33FF
	bra	$+1		; expect 3200
	bra	$+48		; expect 322F
	bra	back		; expect 33FA
	bra	ahead		; expect 3271
	addfsr	FSR0, -32	; expect 3120
	addfsr	FSR0, 31	; expect 311F
	addfsr	FSR0, 0		; expect 3100
	addfsr	FSR0, -10	; expect 3136
	addfsr	FSR1, -32	; expect 3160
	addfsr	FSR1, 31	; expect 315F
	addfsr	FSR1, 0		; expect 3140
	addfsr	FSR1, 1		; expect 3141
	addfsr	4, -32		; expect 3120
	addfsr	4, 31		; expect 311F
	addfsr	4, 0		; expect 3100
	addfsr	4, 13		; expect 310D
	addfsr	6, -32		; expect 3160
	addfsr	6, 31		; expect 315F
	addfsr	6, 0		; expect 3140
	addfsr	6, 24		; expect 3158
	moviw	++FSR0		; expect 0010
	moviw	--FSR0		; expect 0011
	moviw	FSR0++		; expect 0012
	moviw	FSR0--		; expect 0013
	moviw	-32[FSR0]	; expect 3F20
	moviw	31[FSR0]	; expect 3F1F
	moviw	0[FSR0]		; expect 3F00
	moviw	29[FSR0]	; expect 3F1D
	moviw	FSR0		; expect 3F00
	moviw	++FSR1		; expect 0014
	moviw	--FSR1		; expect 0015
	moviw	FSR1++		; expect 0016
	moviw	FSR1--		; expect 0017
	moviw	-32[FSR1]	; expect 3F60
	moviw	31[FSR1]	; expect 3F5F
	moviw	0[FSR1]		; expect 3F40
	moviw	-21[FSR1]	; expect 3F6B
	moviw	FSR1		; expect 3F40
	moviw	++INDF0		; expect 0010
	moviw	--INDF0		; expect 0011
	moviw	INDF0++		; expect 0012
	moviw	INDF0--		; expect 0013
	moviw	-32[INDF0]	; expect 3F20
	moviw	31[INDF0]	; expect 3F1F
	moviw	0[INDF0]	; expect 3F00
	moviw	-9[INDF0]	; expect 3F37
	moviw	INDF0		; expect 3F00
	moviw	++INDF1		; expect 0014
	moviw	--INDF1		; expect 0015
	moviw	INDF1++		; expect 0016
	moviw	INDF1--		; expect 0017
	moviw	-32[INDF1]	; expect 3F60
	moviw	31[INDF1]	; expect 3F5F
	moviw	0[INDF1]	; expect 3F40
	moviw	8[INDF1]	; expect 3F48
	moviw	INDF1		; expect 3F40
	movwi	++FSR0		; expect 0018
	movwi	--FSR0		; expect 0019
	movwi	FSR0++		; expect 001A
	movwi	FSR0--		; expect 001B
	movwi	-32[FSR0]	; expect 3FA0
	movwi	31[FSR0]	; expect 3F9F
	movwi	0[FSR0]		; expect 3F80
	movwi	16[FSR0]	; expect 3F90
	movwi	FSR0		; expect 3F80
	movwi	++FSR1		; expect 001C
	movwi	--FSR1		; expect 001D
	movwi	FSR1++		; expect 001E
	movwi	FSR1--		; expect 001F
	movwi	-32[FSR1]	; expect 3FE0
	movwi	31[FSR1]	; expect 3FDF
	movwi	0[FSR1]		; expect 3FC0
	movwi	-16[FSR1]	; expect 3FF0
	movwi	FSR1		; expect 3FC0
	movwi	++INDF0		; expect 0018
	movwi	--INDF0		; expect 0019
	movwi	INDF0++		; expect 001A
	movwi	INDF0--		; expect 001B
	movwi	-32[INDF0]	; expect 3FA0
	movwi	31[INDF0]	; expect 3F9F
	movwi	0[INDF0]	; expect 3F80
	movwi	-29[INDF0]	; expect 3FA3
	movwi	INDF0		; expect 3F80
	movwi	++INDF1		; expect 001C
	movwi	--INDF1		; expect 001D
	movwi	INDF1++		; expect 001E
	movwi	INDF1--		; expect 001F
	movwi	-32[INDF1]	; expect 3FE0
	movwi	31[INDF1]	; expect 3FDF
	movwi	0[INDF1]	; expect 3FC0
	movwi	-19[INDF1]	; expect 3FED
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
	banksel	0xB39		; expect 0036
	banksel	0x2000		; expect 0020
	banksel	0x29AF		; expect 0033
	pagesel	0x0		; M312
	pagesel	0x7FF		; M312
	pagesel	0x2AC		; M312
	pagesel	0x0		; M312
	pagesel	ahead		; M312
	lcall	0x7FF		; expect 27FF M312
	lgoto	start		; expect 2800 M312
	pageselw	0x7FF	; M312
	bankisel	0x25BF	; expect 1405 1085 1505 1185
	movlw	low 0x8000	; expect 3000
	movlw	high (0x8000 + 0x12) ; expect 3080
stepped	moviw	++FSR0		; expect 0010
indexed	movwi	5[FSR1]		; expect 3FC5
	goto	stepped		; expect 29EE
	goto	indexed		; expect 29EF
ahead	nop			; expect 0000
	end
