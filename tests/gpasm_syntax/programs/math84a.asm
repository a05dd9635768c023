; 16-bit arithmetic and binary to BCD, a small library
	list		p=16f84a
	#include	<p16f84a.inc>
	__config	_HS_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
	radix		dec

	cblock	0x0C
	aL, aH			; operand A
	bL, bH			; operand B
	rL, rH			; result
	prod:4			; 32-bit product
	cnt
	bcd:3
	binL, binH
	endc

ADD16	macro	dst, src	; dst += src
	movf	src, w
	addwf	dst, f
	movf	src+1, w
	btfsc	STATUS, C
	incfsz	src+1, w
	addwf	dst+1, f
	endm

SUB16	macro	dst, src	; dst -= src
	movf	src, w
	subwf	dst, f
	movf	src+1, w
	btfss	STATUS, C
	incfsz	src+1, w
	subwf	dst+1, f
	endm

	org	0
	goto	main

;-- 16x16 -> 32 shift-and-add multiply: prod = a * b ------------
mul16	clrf	prod
	clrf	prod+1
	clrf	prod+2
	clrf	prod+3
	movlw	16
	movwf	cnt
mloop	rrf	bH, f
	rrf	bL, f
	btfss	STATUS, C
	goto	mshift
	movf	aL, w
	addwf	prod+2, f
	movf	aH, w
	btfsc	STATUS, C
	incfsz	aH, w
	addwf	prod+3, f
mshift	rrf	prod+3, f
	rrf	prod+2, f
	rrf	prod+1, f
	rrf	prod, f
	decfsz	cnt, f
	goto	mloop
	return

;-- 16-bit binary (binH:binL) to packed BCD in bcd..bcd+2 -----------
;   shift-and-add-3 method
b2bcd	bcf	STATUS, C
	movlw	16
	movwf	cnt
	clrf	bcd
	clrf	bcd+1
	clrf	bcd+2
bloop	rlf	binL, f
	rlf	binH, f
	rlf	bcd+2, f
	rlf	bcd+1, f
	rlf	bcd, f
	decfsz	cnt, f
	goto	adjust
	return
adjust	movlw	bcd+2
	movwf	FSR
	call	adjbcd
	incf	FSR, f		; wrong way round on purpose? no: bcd+2 then back
	decf	FSR, f
	decf	FSR, f
	call	adjbcd
	decf	FSR, f
	call	adjbcd
	goto	bloop
adjbcd	movlw	0x03
	addwf	INDF, w
	movwf	rL
	btfsc	rL, 3
	movwf	INDF
	movlw	0x30
	addwf	INDF, w
	movwf	rL
	btfsc	rL, 7
	movwf	INDF
	return

main	movlw	low 1234
	movwf	aL
	movlw	high 1234
	movwf	aH
	movlw	low 567
	movwf	bL
	movlw	high 567
	movwf	bH
	ADD16	aL, bL
	SUB16	aL, bL
	call	mul16
	movf	prod, w
	movwf	binL
	movf	prod+1, w
	movwf	binH
	call	b2bcd
	goto	$
	end
