; The 17C4x core on the PIC17C42: every instruction (the file register
; field is 8 bits wide), no pseudo-instructions, and its own selection.
	list	p=17c42
	include	"p17c42.inc"

	addwf	0x20,1		; expect 0F20
	addwfc	0x21,0		; expect 1021
	andwf	0x22,F		; expect 0B22
	clrf	0x23,1		; expect 2923
	comf	0x24,W		; expect 1224
	cpfseq	0x25		; expect 3125
	cpfsgt	0x26		; expect 3226
	cpfslt	0x27		; expect 3027
	daw	0x28,0		; expect 2E28
	decf	0x29,1		; expect 0729
	decfsz	0x2A,0		; expect 162A
	dcfsnz	0x2B,1		; expect 272B
	incf	0x2C,0		; expect 142C
	incfsz	0x2D,1		; expect 1F2D
	infsnz	0x2E,0		; expect 242E
	iorwf	0x2F,1		; expect 092F
	movfp	0x30,WREG	; expect 6A30
	movpf	PORTB,0x31	; expect 5231
	movwf	0x32		; expect 0132
	negw	0x33,1		; expect 2D33
	nop			; expect 0000
	rlcf	0x34,0		; expect 1A34
	rlncf	0x35,1		; expect 2335
	rrcf	0x36,0		; expect 1836
	rrncf	0x37,1		; expect 2137
	setf	0x38,0		; expect 2A38
	subwf	0x39,1		; expect 0539
	subwfb	0x3A,0		; expect 023A
	swapf	0x3B,1		; expect 1D3B
	tablrd	0,1,0x3C	; expect A93C
	tablwt	1,0,0x3D	; expect AE3D
	tlrd	1,0x3E		; expect A23E
	tlwt	0,0x3F		; expect A43F
	tstfsz	0x40		; expect 3340
	xorwf	0x41,1		; expect 0D41
	addwf	0x20		; expect 0F20 M305
	bcf	ALUSTA,0	; expect 8804
	bsf	CPUSTA,4	; expect 8406
	btfsc	0x42,7		; expect 9F42
	btfss	0x43,0		; expect 9043
	btg	0x44,3		; expect 3B44
	addlw	0x11		; expect B111
	andlw	0x12		; expect B512
	call	0x1234		; expect F234
	clrwdt			; expect 0004
	goto	0x1FFF		; expect DFFF
	iorlw	0x13		; expect B313
	lcall	0x1234		; expect B734
	movlb	1		; expect B801
	movlw	0x14		; expect B014
	retfie			; expect 0005
	retlw	0x15		; expect B615
	return			; expect 0002
	sleep			; expect 0003
	sublw	0x16		; expect B216
	xorlw	0x17		; expect B417
	movlw	.300		; expect B02C W202

; Selection: the peripheral bank for registers 0x00..0x1F of a bank, the
; general-purpose bank for the others; the page through PCLATH.
	banksel	PORTC		; expect B801
	banksel	0x120		; expect BA01
	bankisel 0x320		; expect BA03
	pagesel	0x1234		; expect B012 0103 M316
	end
