; The 12-bit core on the PIC16C54: one page and one bank, so selection
; writes nothing, and the long jumps are plain ones.
	list	p=16c54
	include	"p16c54.inc"
	movlw	0x55		; expect 0C55
	movwf	PORTB		; expect 0026
	banksel	PORTB		; M312
	pagesel	start		; M312
	bankisel 0x10		; M312
	lcall	0x110		; expect 0910 M312
	lgoto	start		; expect 0A00 M312
	call	0x1FF		; expect 09FF
	goto	0x3FF		; expect 0BFF
start	equ	0
	retlw	'x'		; expect 0878
	end
