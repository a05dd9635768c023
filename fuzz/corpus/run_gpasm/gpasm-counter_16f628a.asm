; counter_16f628a.asm - a PIC16F628A on its internal 4 MHz oscillator that
; counts presses of a button on RB0 and keeps the count in its data EEPROM,
; so that the count survives a power cycle; the count shows on PORTA's
; RA0..RA3.  The comparators are turned off so that PORTA is digital, and
; the EEPROM's first byte starts at zero in the object file.
	list	p=16f628a, r=dec
	#include <p16f628a.inc>
	__config _CP_OFF & _CPD_OFF & _LVP_OFF & _BOREN_ON & _MCLRE_ON & _PWRTE_ON & _WDT_OFF & _INTOSC_OSC_NOCLKOUT
	errorlevel -302		; the banks are selected with BANKSEL

#define	BUTTON	PORTB,0		; pressed: low
COUNT_CELL	equ	0	; the EEPROM cell that holds the count

	cblock	0x20
	count
	delay:2
	endc

	org	0
	goto	start
	org	4
	retfie

start	movlw	7
	movwf	CMCON		; comparators off: PORTA digital
	banksel	TRISA
	movlw	0xF0
	movwf	TRISA		; RA0..RA3 out
	bcf	OPTION_REG,NOT_RBPU	; pull-ups on PORTB
	banksel	PORTA
	movlw	COUNT_CELL
	call	ee_read
	movwf	count
show	movf	count,w
	andlw	0x0F
	movwf	PORTA
wait	btfsc	BUTTON
	goto	wait
	call	debounce
	btfsc	BUTTON
	goto	wait
	incf	count,f
	movf	count,w
	call	ee_write
release	btfss	BUTTON
	goto	release
	call	debounce
	goto	show

; The EEPROM byte at the address in W, into W.
ee_read	banksel	EEADR
	movwf	EEADR
	bsf	EECON1,RD
	movf	EEDATA,w
	banksel	PORTA
	return

; Writes W to the count's cell, with the unlock sequence the data sheet
; requires and interrupts held off across it.
ee_write
	banksel	EEDATA
	movwf	EEDATA
	movlw	COUNT_CELL
	movwf	EEADR
	bsf	EECON1,WREN
	bcf	INTCON,GIE
	movlw	0x55
	movwf	EECON2
	movlw	0xAA
	movwf	EECON2
	bsf	EECON1,WR
ee_busy	btfsc	EECON1,WR
	goto	ee_busy
	bcf	EECON1,WREN
	banksel	PORTA
	return

; About 20 ms at 4 MHz.
debounce
	movlw	26
	movwf	delay+1
d_outer	clrf	delay
d_inner	decfsz	delay,f
	goto	d_inner
	decfsz	delay+1,f
	goto	d_outer
	return

	org	0x2100
	de	0		; the count, before the first press
	end
