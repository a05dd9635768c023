; blink_16c54.asm - blinks an LED on RB0 of a PIC16C54 (12-bit core), in the
; gpasm syntax: assemble with  picmac --syntax=gpasm blink_16c54.asm
	list	p=16c54
	#include <p16c54.inc>
	__config _XT_OSC & _WDT_OFF & _CP_OFF

LED	equ	0		; RB0
count1	equ	0x08		; delay counters in general purpose RAM
count2	equ	0x09

	org	0x1FF		; the reset vector is the last word
	goto	start

	org	0
start	movlw	b'11111110'	; RB0 an output, the rest inputs
	tris	PORTB
	clrf	PORTB
main	bsf	PORTB,LED
	call	delay
	bcf	PORTB,LED
	call	delay
	goto	main

; About 200 ms at 4 MHz: 256 x 256 x 3 cycles.
delay	clrf	count1
	clrf	count2
dloop	decfsz	count1,f
	goto	dloop
	decfsz	count2,f
	goto	dloop
	retlw	0

	end
