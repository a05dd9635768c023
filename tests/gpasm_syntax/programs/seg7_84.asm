;---------------------------------------------------------------
; 7-segment decoder: reads RA0..RA3, shows the hex digit on PORTB
; PIC16F84 @ 4MHz, common cathode display
;---------------------------------------------------------------
	processor 16f84
	include <p16f84.inc>
	__config _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
	radix	hex

	org	0
	goto	init
	org	4
	goto	init

init	bsf	STATUS,RP0
	movlw	0x1F
	movwf	TRISA
	clrf	TRISB
	bcf	STATUS,RP0

main	movf	PORTA,w
	andlw	0x0F
	call	segtab
	movwf	PORTB
	goto	main

segtab	addwf	PCL,f
	retlw	b'00111111'	; 0
	retlw	b'00000110'	; 1
	retlw	b'01011011'	; 2
	retlw	b'01001111'	; 3
	retlw	b'01100110'	; 4
	retlw	b'01101101'	; 5
	retlw	b'01111101'	; 6
	retlw	b'00000111'	; 7
	retlw	b'01111111'	; 8
	retlw	b'01101111'	; 9
	retlw	b'01110111'	; A
	retlw	b'01111100'	; b
	retlw	b'00111001'	; C
	retlw	b'01011110'	; d
	retlw	b'01111001'	; E
	retlw	b'01110001'	; F

	end
