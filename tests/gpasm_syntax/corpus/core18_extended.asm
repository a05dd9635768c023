; The PIC18's extended instruction set on the PIC18F4550, assembled with
; -y: the indexed literal offset mode ([k] from FSR2) on every byte and bit
; instruction at its bounds and between, MOVSF and MOVSS, ADDFSR and SUBFSR
; on each FSR, the return-stack and literal instructions, the default
; access bit (the access bank, whatever the address), offsets named
; further down, and [k] inside an expression, where it is its value.
	list	p=18f4550
	include	"p18f4550.inc"

	addwf	[0x00]		; expect 2600 M305
	addwf	[0x5F], W	; expect 245F
	addwf	[0x5D], F, ACCESS ; expect 265D
	addwf	[.93], 0, BANKED ; expect 255D
	addwfc	[0x00]		; expect 2200 M305
	addwfc	[0x5F], W	; expect 205F
	addwfc	[0x58], F, ACCESS ; expect 2258
	addwfc	[.88], 0, BANKED ; expect 2158
	andwf	[0x00]		; expect 1600 M305
	andwf	[0x5F], W	; expect 145F
	andwf	[0x14], F, ACCESS ; expect 1614
	andwf	[.20], 0, BANKED ; expect 1514
	clrf	[0x00]		; expect 6A00 M1301
	clrf	[0x5F], ACCESS	; expect 6A5F
	clrf	[0x22], 1	; expect 6B22
	comf	[0x00]		; expect 1E00 M305
	comf	[0x5F], W	; expect 1C5F
	comf	[0x57], F, ACCESS ; expect 1E57
	comf	[.87], 0, BANKED ; expect 1D57
	cpfseq	[0x00]		; expect 6200 M1301
	cpfseq	[0x5F], ACCESS	; expect 625F
	cpfseq	[0x52], 1	; expect 6352
	cpfsgt	[0x00]		; expect 6400 M1301
	cpfsgt	[0x5F], ACCESS	; expect 645F
	cpfsgt	[0x0D], 1	; expect 650D
	cpfslt	[0x00]		; expect 6000 M1301
	cpfslt	[0x5F], ACCESS	; expect 605F
	cpfslt	[0x2A], 1	; expect 612A
	decf	[0x00]		; expect 0600 M305
	decf	[0x5F], W	; expect 045F
	decf	[0x4A], F, ACCESS ; expect 064A
	decf	[.74], 0, BANKED ; expect 054A
	decfsz	[0x00]		; expect 2E00 M305
	decfsz	[0x5F], W	; expect 2C5F
	decfsz	[0x16], F, ACCESS ; expect 2E16
	decfsz	[.22], 0, BANKED ; expect 2D16
	dcfsnz	[0x00]		; expect 4E00 M305
	dcfsnz	[0x5F], W	; expect 4C5F
	dcfsnz	[0x04], F, ACCESS ; expect 4E04
	dcfsnz	[.4], 0, BANKED	; expect 4D04
	incf	[0x00]		; expect 2A00 M305
	incf	[0x5F], W	; expect 285F
	incf	[0x35], F, ACCESS ; expect 2A35
	incf	[.53], 0, BANKED ; expect 2935
	incfsz	[0x00]		; expect 3E00 M305
	incfsz	[0x5F], W	; expect 3C5F
	incfsz	[0x35], F, ACCESS ; expect 3E35
	incfsz	[.53], 0, BANKED ; expect 3D35
	infsnz	[0x00]		; expect 4A00 M305
	infsnz	[0x5F], W	; expect 485F
	infsnz	[0x0A], F, ACCESS ; expect 4A0A
	infsnz	[.10], 0, BANKED ; expect 490A
	iorwf	[0x00]		; expect 1200 M305
	iorwf	[0x5F], W	; expect 105F
	iorwf	[0x0E], F, ACCESS ; expect 120E
	iorwf	[.14], 0, BANKED ; expect 110E
	movf	[0x00]		; expect 5200 M305
	movf	[0x5F], W	; expect 505F
	movf	[0x11], F, ACCESS ; expect 5211
	movf	[.17], 0, BANKED ; expect 5111
	movwf	[0x00]		; expect 6E00 M1301
	movwf	[0x5F], ACCESS	; expect 6E5F
	movwf	[0x29], 1	; expect 6F29
	mulwf	[0x00]		; expect 0200 M1301
	mulwf	[0x5F], ACCESS	; expect 025F
	mulwf	[0x3D], 1	; expect 033D
	negf	[0x00]		; expect 6C00 M1301
	negf	[0x5F], ACCESS	; expect 6C5F
	negf	[0x4B], 1	; expect 6D4B
	rlcf	[0x00]		; expect 3600 M305
	rlcf	[0x5F], W	; expect 345F
	rlcf	[0x3A], F, ACCESS ; expect 363A
	rlcf	[.58], 0, BANKED ; expect 353A
	rlncf	[0x00]		; expect 4600 M305
	rlncf	[0x5F], W	; expect 445F
	rlncf	[0x35], F, ACCESS ; expect 4635
	rlncf	[.53], 0, BANKED ; expect 4535
	rrcf	[0x00]		; expect 3200 M305
	rrcf	[0x5F], W	; expect 305F
	rrcf	[0x1B], F, ACCESS ; expect 321B
	rrcf	[.27], 0, BANKED ; expect 311B
	rrncf	[0x00]		; expect 4200 M305
	rrncf	[0x5F], W	; expect 405F
	rrncf	[0x1A], F, ACCESS ; expect 421A
	rrncf	[.26], 0, BANKED ; expect 411A
	setf	[0x00]		; expect 6800 M1301
	setf	[0x5F], ACCESS	; expect 685F
	setf	[0x29], 1	; expect 6929
	subfwb	[0x00]		; expect 5600 M305
	subfwb	[0x5F], W	; expect 545F
	subfwb	[0x51], F, ACCESS ; expect 5651
	subfwb	[.81], 0, BANKED ; expect 5551
	subwf	[0x00]		; expect 5E00 M305
	subwf	[0x5F], W	; expect 5C5F
	subwf	[0x58], F, ACCESS ; expect 5E58
	subwf	[.88], 0, BANKED ; expect 5D58
	subwfb	[0x00]		; expect 5A00 M305
	subwfb	[0x5F], W	; expect 585F
	subwfb	[0x2B], F, ACCESS ; expect 5A2B
	subwfb	[.43], 0, BANKED ; expect 592B
	swapf	[0x00]		; expect 3A00 M305
	swapf	[0x5F], W	; expect 385F
	swapf	[0x2B], F, ACCESS ; expect 3A2B
	swapf	[.43], 0, BANKED ; expect 392B
	tstfsz	[0x00]		; expect 6600 M1301
	tstfsz	[0x5F], ACCESS	; expect 665F
	tstfsz	[0x37], 1	; expect 6737
	xorwf	[0x00]		; expect 1A00 M305
	xorwf	[0x5F], W	; expect 185F
	xorwf	[0x0C], F, ACCESS ; expect 1A0C
	xorwf	[.12], 0, BANKED ; expect 190C
	bcf	[0x00], 0	; expect 9000
	bcf	[0x5F], 7	; expect 9E5F
	bcf	[0x51], 5, BANKED ; expect 9B51
	bsf	[0x00], 0	; expect 8000
	bsf	[0x5F], 7	; expect 8E5F
	bsf	[0x3F], 4, BANKED ; expect 893F
	btfsc	[0x00], 0	; expect B000
	btfsc	[0x5F], 7	; expect BE5F
	btfsc	[0x0B], 2, BANKED ; expect B50B
	btfss	[0x00], 0	; expect A000
	btfss	[0x5F], 7	; expect AE5F
	btfss	[0x4A], 2, BANKED ; expect A54A
	btg	[0x00], 0	; expect 7000
	btg	[0x5F], 7	; expect 7E5F
	btg	[0x05], 2, BANKED ; expect 7505

; Without brackets, the access bank is the default at any address.
	addwf	0x60, F		; expect 2660
	addwf	0xFF, W		; expect 24FF
	clrf	0x100		; expect 6A00 M302 M1301
	movwf	0x5FF		; expect 6EFF M302 M1301
	bsf	0x80, 3		; expect 8680
	setf	0xF60		; expect 6860 W219 M302 M1301
	addwf	0x60, F, BANKED	; expect 2760

	movsf	[0x00], 0x000	; expect EB00 F000
	movsf	[0x7F], 0xFFC	; expect EB7F FFFC
	movsf	[0x25], PORTB	; expect EB25 FF81
	movsf	[-1], 0x123	; expect EB7F F123
	movsf	[0x80], 0x123	; expect EB00 F123 W202
	movsf	[0x10], 0x1FF9	; expect EB10 FFF9 W202
	movss	[0x00], [0x00]	; expect EB80 F000
	movss	[0x7F], [0x7F]	; expect EBFF F07F
	movss	[0x31], [0x4C]	; expect EBB1 F04C
	movss	[0x10], [0x80]	; expect EB90 F000 W202
	addfsr	0, 0		; expect e800
	addfsr	FSR0, 0x3F	; expect E83F
	addfsr	FSR1, 0x15	; expect e855
	addfsr	FSR2, 0x2A	; expect E8AA
	addfsr	2, 0x3F		; expect E8BF
	subfsr	0, 0		; expect e900
	subfsr	FSR1, 0x3F	; expect E97F
	subfsr	FSR2, 0x01	; expect e981
	addulnk	0		; expect E8C0
	addulnk	0x3F		; expect E8FF
	addulnk	0x40		; expect E8C0 W202
	subulnk	0		; expect E9C0
	subulnk	0x3F		; expect E9FF
	subulnk	0x1B		; expect E9DB
	pushl	0		; expect EA00
	pushl	0xFF		; expect EAFF
	pushl	-1		; expect EAFF
	pushl	0x100		; expect EA00 W202
	callw			; expect 0014
	callw	1		; expect 0014 W211

; Offsets named further down, and [k] as a value in an expression.
	addwf	[later], F	; expect 263C
	movsf	[later], target	; expect EB3C F2A5
	movss	[later], [later + 1] ; expect EBBC F03D
	bsf	[later], 2	; expect 843C
	addwf	[0x5F] + 1, F	; expect 2660
	addwf	([0x20]), W	; expect 2420
	addwf	[[0x21]], F	; expect 2621
	movlw	[1] + 2		; expect 0E03
	movlw	low [0x1234]	; expect 0E34
	bsf	[0x10], [3]	; expect 8610
	addwf	[0x10], [0], [1] ; expect 2510

; A label on an offset's line, offsets in a false block, and [k] as a value
; in the directives' operands.
here	addwf	[1], F		; expect 2601
	bra	here		; expect D7FE
	if	0
	addwf	[1], F
	movsf	[1], 2
	endif
	if	[1]
	movlw	[2] + 0		; expect 0E02
	endif
offset	equ	[3]
	movlw	offset		; expect 0E03
	cblock	[0x20]
	first:[2], second
	endc
	movlw	second		; expect 0E22
	fill	[0x12], [4]	; expect 0012 0012
	bsf	1, [8]		; expect 8001 W202
	addwf	[0x10], [2]	; expect 2410 W202
later	equ	0x3C
target	equ	0x2A5
	end

