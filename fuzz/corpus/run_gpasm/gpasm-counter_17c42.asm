; counter_17c42.asm - counts on PORTB of a PIC17C42 and copies a table from
; program memory into RAM with TABLRD (17C4x core, gpasm syntax).
	list	p=17c42
	include	"p17c42.inc"
	__config 0xFFFF

dest	equ	0x20		; the copy, in general purpose RAM
count	equ	0x28

	org	0
	goto	start

	org	0x40
start	movlb	0		; bank 0 for PORTB and DDRB
	clrf	DDRB,f		; all outputs
	movlw	high table
	movwf	TBLPTRH
	movlw	low table
	movwf	TBLPTRL
	movlw	dest
	movwf	FSR0
	movlw	4
	movwf	count
	tablrd	0,1,WREG	; load the latch, then read and advance
copy	tlrd	0,INDF0		; the low byte of each word
	tablrd	0,1,WREG
	incf	FSR0,f
	decfsz	count,f
	goto	copy
	clrf	PORTB,f
tick	incf	PORTB,f
	lcall	pause
	goto	tick

pause	return

table	dw	0x1234, 0x5678, 0x9ABC, 0xDEF0

	end
