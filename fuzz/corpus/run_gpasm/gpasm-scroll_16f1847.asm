; scroll_16f1847.asm - a PIC16F1847 on its internal 16 MHz oscillator that
; shows a pattern from a table in program memory on PORTB, one step every
; few milliseconds.  The enhanced mid-range core at work: CONFIG settings
; for its two configuration words, BANKSEL through MOVLB, a BRW table,
; MOVWI and MOVIW over a buffer in the linear data memory and BRA loops.
	list	p=16f1847
	#include <p16f1847.inc>
	config	FOSC=INTOSC, WDTE=OFF, PWRTE=ON, MCLRE=ON, CP=OFF, BOREN=ON
	config	PLLEN=OFF, LVP=OFF
	errorlevel -302		; the banks are selected with BANKSEL

STEPS	equ	8
	cblock	0x70		; common RAM: reached from every bank
	index
	count
	delay1
	delay2
	endc

	org	0
start	banksel	OSCCON
	movlw	b'01111010'	; 16 MHz from the internal oscillator
	movwf	OSCCON
	banksel	ANSELB
	clrf	ANSELB		; PORTB digital
	banksel	TRISB
	clrf	TRISB
	; The pattern into a buffer in the linear data memory, through FSR0.
	movlw	high 0x2000
	movwf	FSR0H
	movlw	low 0x2000
	movwf	FSR0L
	clrf	index
load	movf	index, W
	call	pattern
	movwi	FSR0++
	incf	index, F
	movlw	STEPS
	subwf	index, W
	btfss	STATUS, Z
	bra	load
	; Show the buffer, one byte per step, round and round.
	banksel	LATB
show	addfsr	FSR0, -STEPS
	movlw	STEPS
	movwf	count
next	moviw	FSR0++
	movwf	LATB
	call	wait
	decfsz	count, F
	bra	next
	bra	show

; The byte of the pattern at W (0 to STEPS - 1).
pattern	brw
	retlw	b'00000001'
	retlw	b'00000011'
	retlw	b'00000111'
	retlw	b'00001111'
	retlw	b'00011110'
	retlw	b'00111100'
	retlw	b'01111000'
	retlw	b'11110000'

; About 50 ms at 16 MHz.
wait	movlw	.65
	movwf	delay2
outer	clrf	delay1
inner	decfsz	delay1, F
	bra	inner
	decfsz	delay2, F
	bra	outer
	return
	end
