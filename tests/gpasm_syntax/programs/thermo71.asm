;*******************************************************************
;  thermo71.asm
;  LM35 on AN0 (10 mV/degC, VREF = VDD = 5 V): averages 16 samples,
;  converts to degrees and drives two multiplexed 7-segment digits
;  (segments on PORTB, digit enables on RA2/RA3).
;  PIC16C71 @ 4 MHz
;*******************************************************************
	LIST	P=16C71, R=DEC
	#include <p16c71.inc>
	__CONFIG _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
	ERRORLEVEL -302

NSAMPLES	equ	16
#define	DIG_TENS	PORTA,2
#define	DIG_UNITS	PORTA,3

	CBLOCK	0x0C
	sumL, sumH
	count
	temp
	tens, units
	mux
	dly
	ENDC

	ORG	0
	goto	init

;--- segment patterns, common cathode ------------------------------
seg	addwf	PCL,F
	retlw	0x3F
	retlw	0x06
	retlw	0x5B
	retlw	0x4F
	retlw	0x66
	retlw	0x6D
	retlw	0x7D
	retlw	0x07
	retlw	0x7F
	retlw	0x6F

;--- one conversion into W ---------------------------------------
adc_read
	movlw	30
	movwf	dly
acq	decfsz	dly,F
	goto	acq
	bsf	ADCON0,GO_DONE
adw	btfsc	ADCON0,GO_DONE
	goto	adw
	movf	ADRES,W
	return

;--- 16 samples, sum >> 4 -----------------------------------------
average	clrf	sumL
	clrf	sumH
	movlw	NSAMPLES
	movwf	count
avl	call	adc_read
	addwf	sumL,F
	btfsc	STATUS,C
	incf	sumH,F
	decfsz	count,F
	goto	avl
	movlw	4
	movwf	count
avs	bcf	STATUS,C
	rrf	sumH,F
	rrf	sumL,F
	decfsz	count,F
	goto	avs
	movf	sumL,W
	return

;--- W (0..99) -> tens, units ----------------------------------------
split	movwf	units
	clrf	tens
spl	movlw	10
	subwf	units,W
	btfss	STATUS,C
	return
	movwf	units
	incf	tens,F
	goto	spl

;--- show both digits once (about 2 ms each) -----------------------
show	movf	tens,W
	call	seg
	movwf	PORTB
	bsf	DIG_TENS
	call	hold
	bcf	DIG_TENS
	movf	units,W
	call	seg
	movwf	PORTB
	bsf	DIG_UNITS
	call	hold
	bcf	DIG_UNITS
	return
hold	clrf	dly
hl	nop
	decfsz	dly,F
	goto	hl
	return

init	clrf	PORTA
	clrf	PORTB
	bsf	STATUS,RP0
	movlw	b'00000011'	; RA0, RA1 inputs
	movwf	TRISA
	clrf	TRISB
	movlw	b'00000010'	; RA0, RA1 analogue
	movwf	ADCON1
	bcf	STATUS,RP0
	movlw	b'10000001'	; Fosc/32, AN0, on
	movwf	ADCON0

main	call	average
	; ADRES * 500 / 256 ~ ADRES * 2 (close enough for a hobby meter)
	movwf	temp
	bcf	STATUS,C
	rlf	temp,W
	call	split
	movlw	50
	movwf	mux
ml	call	show
	decfsz	mux,F
	goto	ml
	goto	main

	END
