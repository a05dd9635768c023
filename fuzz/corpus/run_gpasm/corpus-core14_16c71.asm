; The 14-bit core on the PIC16C71: every instruction, the destination
; forms, the field widths and their messages, the pseudo-instructions and
; bank and page selection.
	list	p=16c71
	include	"p16c71.inc"

; Byte-oriented file register operations: f in bits 6..0, d in bit 7.
	addwf	0x20,1		; expect 07A0
	andwf	0x21,0		; expect 0521
	clrf	INTCON		; expect 018B
	clrw			; expect 0103
	comf	0x22,F		; expect 09A2
	decf	0x23,W		; expect 0323
	decfsz	0x24,f		; expect 0BA4
	incf	0x25,w		; expect 0A25
	incfsz	0x26,1		; expect 0FA6
	iorwf	0x27,0		; expect 0427
	movf	ADRES,W		; expect 0809
	movwf	PCLATH		; expect 008A
	nop			; expect 0000
	rlf	0x7F,F		; expect 0DFF W219
	rrf	0x29,1		; expect 0CA9
	subwf	0x2A,0		; expect 022A
	swapf	0x2B,1		; expect 0EAB
	xorwf	0x2C,0		; expect 062C
; A missing destination is the register, with a message.
	movf	0x20		; expect 08A0 M305
	addwf	0x0C		; expect 078C M305
; Other destinations: their low bit, with a warning.
	movf	5,2		; expect 0805 W202
	movf	5,-1		; expect 0885 W202
	addwf	5,0x100		; expect 0705 W202

; Bit-oriented: b in bits 9..7.
	bcf	STATUS,RP0	; expect 1283
	bsf	INTCON,GIE	; expect 178B
	btfsc	ADCON0,GO_DONE	; expect 1908
	btfss	PORTB,0		; expect 1C06
	bsf	5,8		; expect 1405 W202
	bsf	5,-1		; expect 1785 W202
	bsf	5,-8		; expect 1405 W202

; Literals (8 bits): -255..255 pass, others keep their low bits.
	addlw	0x10		; expect 3E10
	andlw	0xF0		; expect 39F0
	iorlw	1		; expect 3801
	movlw	'z'		; expect 307A
	retlw	0		; expect 3400
	sublw	.100		; expect 3C64
	xorlw	0xFF		; expect 3AFF
	movlw	-1		; expect 30FF
	movlw	-.128		; expect 3080
	movlw	.300		; expect 302C W202
	movlw	-.129		; expect 307F
	movlw	-.255		; expect 3001
	movlw	-.256		; expect 3000 W202

; Addresses (11 bits): masked without a word.
	call	0x123		; expect 2123
	goto	0x7FF		; expect 2FFF
	goto	0x800		; expect 2800
	goto	$		; expect 282E
	goto	-1		; expect 2FFF

; The rest of the core.
	clrwdt			; expect 0064
	retfie			; expect 0009
	return			; expect 0008
	sleep			; expect 0063
	option			; expect 0062 W224
	tris	PORTA		; expect 0065 W224
	tris	0x85		; expect 0065 W224 M302
	tris	0x100		; expect 0060 W224 W219
	tris	9		; expect 0069 W224
	tris	0x1F		; expect 007F W224
	bankisel 0x200		; expect 1783
	bankisel 0x1000		; expect 1383

; Registers outside bank 0: the address is masked, with a message.
	movwf	TRISB		; expect 0086 M302
	bsf	OPTION_REG,7	; expect 1781 M302
	clrf	0x8C		; expect 018C M302

; Pseudo-instructions.
	movfw	0x0C		; expect 080C
	tstf	0x0C		; expect 088C
	skpz			; expect 1D03
	skpnz			; expect 1903
	skpc			; expect 1C03
	skpnc			; expect 1803
	skpdc			; expect 1C83
	skpndc			; expect 1883
	clrc			; expect 1003
	setc			; expect 1403
	clrz			; expect 1103
	setz			; expect 1503
	clrdc			; expect 1083
	setdc			; expect 1483
	b	5		; expect 2805
	bz	$		; expect 1903 284F
	bnz	5		; expect 1D03 2805
	bc	5		; expect 1803 2805
	bnc	5		; expect 1C03 2805
	bdc	5		; expect 1883 2805
	bndc	5		; expect 1C83 2805
	negf	0x0C		; expect 098C 0A8C M305
	negf	0x0C,w		; expect 098C 0A0C
	addcf	0x0C,1		; expect 1803 0A8C M318
	subcf	0x0C,1		; expect 1803 038C
	adddcf	0x0C,0		; expect 1883 0A0C
	subdcf	0x0C,1		; expect 1883 038C

; Bank selection: RP0 from address bit 7, IRP from bit 8; one page only.
	banksel	0x20		; expect 1283
	banksel	TRISB		; expect 1683
	bankisel 0x1A0		; expect 1783
	bankisel 0x20		; expect 1383
	pagesel	0x210		; M312
	lcall	0x210		; expect 2210 M312
	lgoto	0x210		; expect 2A10 M312
	end
