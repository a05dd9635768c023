; The 12-bit core on the PIC16C57 (four pages, four banks): every
; instruction, field widths, pseudo-instructions and selection.
	list	p=16c57
	include	"p16c57.inc"

; File register operations: f in bits 4..0, d in bit 5.
	addwf	0x0C,1		; expect 01EC
	andwf	0x0D,0		; expect 014D
	clrf	0x0E		; expect 006E
	clrw			; expect 0040
	comf	0x0F,F		; expect 026F
	decf	0x10,W		; expect 00D0
	decfsz	0x11,f		; expect 02F1
	incf	0x12,w		; expect 0292
	incfsz	0x13,1		; expect 03F3
	iorwf	0x14,0		; expect 0114
	movf	FSR,W		; expect 0204
	movwf	PORTB		; expect 0026
	nop			; expect 0000
	rlf	0x15,F		; expect 0375
	rrf	0x16,1		; expect 0336
	subwf	0x17,0		; expect 0097
	swapf	0x18,1		; expect 03B8
	xorwf	0x19,0		; expect 0199
	movf	0x0C		; expect 022C M305
	movwf	0x30		; expect 0030 M302
	clrf	0x7F		; expect 007F M302

; Bits.
	bcf	STATUS,C	; expect 0403
	bsf	STATUS,PA1	; expect 05C3
	btfsc	PORTA,3		; expect 0665
	btfss	PORTC,7		; expect 07E7
	bsf	PORTB,8		; expect 0506 W202

; Literals and addresses: CALL has 8 bits, GOTO 9.
	andlw	0x0F		; expect 0E0F
	iorlw	0x80		; expect 0D80
	movlw	'A'		; expect 0C41
	retlw	0xFF		; expect 08FF
	xorlw	1		; expect 0F01
	movlw	.300		; expect 0C2C W202
	call	0x110		; expect 0910
	call	0x0FF		; expect 09FF
	goto	0x1FF		; expect 0BFF
	goto	0x610		; expect 0A10
	clrwdt			; expect 0004
	option			; expect 0002
	sleep			; expect 0003
	tris	PORTB		; expect 0006
	tris	9		; expect 0001
	return			; expect 0800

; Pseudo-instructions, with the 12-bit encodings.
	movfw	0x0C		; expect 020C
	tstf	0x0C		; expect 022C
	skpz			; expect 0743
	skpnz			; expect 0643
	skpc			; expect 0703
	skpnc			; expect 0603
	clrc			; expect 0403
	setz			; expect 0543
	b	5		; expect 0A05
	bz	$		; expect 0643 0A34
	bnc	5		; expect 0703 0A05
	negf	0x0C,0		; expect 026C 028C
	addcf	0x0C,1		; expect 0603 02AC M318
	subdcf	0x0C,1		; expect 0623 00EC

; Page selection: PA0 and PA1 (STATUS 5 and 6) from address bits 9 and 10;
; bank selection: FSR bits 5 and 6; both bits always written.
	pagesel	0x10		; expect 04A3 04C3
	pagesel	0x210		; expect 05A3 04C3
	pagesel	0x410		; expect 04A3 05C3
	pagesel	0x610		; expect 05A3 05C3
	banksel	0x10		; expect 04A4 04C4
	banksel	0x30		; expect 05A4 04C4
	banksel	0x50		; expect 04A4 05C4
	banksel	0x70		; expect 05A4 05C4
	bankisel 0x20		; M312
	lcall	0x210		; expect 05A3 04C3 0910
	lgoto	0x610		; expect 05A3 05C3 0A10
	end
