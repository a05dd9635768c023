; adc_16c71.asm - reads channel 0 of the PIC16C71's A/D converter and shows
; the top four bits on RB3..RB0 (14-bit core, gpasm syntax).
	list	p=16c71, r=dec
	include	"p16c71.inc"
	__config _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
	errorlevel -302		; the bank 1 registers below are selected

sample	equ	0x0C

	org	0
	goto	start
	org	4
	retfie			; no interrupts are enabled

start	banksel	TRISB
	movlw	0xF0
	movwf	TRISB		; RB3..RB0 outputs
	movlw	b'00000010'	; RA0 and RA1 analog, RA3 the reference
	movwf	ADCON1
	banksel	ADCON0
	movlw	b'10000001'	; Fosc/32, channel 0, converter on
	movwf	ADCON0
	clrf	PORTB
loop	call	convert
	movwf	sample
	swapf	sample,w	; the high nibble down
	andlw	0x0F
	movwf	PORTB
	goto	loop

; Starts a conversion and returns the result in W.
convert	bsf	ADCON0,GO
wait	btfsc	ADCON0,GO_DONE
	goto	wait
	movf	ADRES,w
	return

	end
