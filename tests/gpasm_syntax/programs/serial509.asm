;  Bit-banged 9600 baud serial output on GP0, 12F509 internal 4 MHz osc
;  sends 'U' forever.  Written for the 12F509 hobby board.
	list		p=12F509
	#include	<p12F509.inc>
	__CONFIG	_MCLRE_OFF & _CP_OFF & _WDT_OFF & _IntRC_OSC

	radix	dec

TX	equ	0			; GP0

	cblock	0x07
	txbyte
	bitcnt
	dcount
	endc

	org	0x000
	movwf	OSCCAL			; factory calibration
	goto	init

init	movlw	b'11111110'
	tris	GPIO
	movlw	b'11011111'		; T0CS off so GP2 is usable
	option
	bsf	GPIO,TX			; line idle high

main	movlw	'U'
	call	putc
	goto	main

; send W, 8N1, 104 us per bit
putc	movwf	txbyte
	movlw	8
	movwf	bitcnt
	bcf	GPIO,TX			; start bit
	call	bitdly
pbit	rrf	txbyte,f
	btfsc	STATUS,C
	goto	p1
	bcf	GPIO,TX
	goto	p2
p1	bsf	GPIO,TX
	nop
p2	call	bitdly
	decfsz	bitcnt,f
	goto	pbit
	bsf	GPIO,TX			; stop bit
	call	bitdly
	retlw	0

bitdly	movlw	32
	movwf	dcount
bd	decfsz	dcount,f
	goto	bd
	retlw	0

	end
