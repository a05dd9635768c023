;**********************************************************************
;   blink84a.asm - flash an LED on RB0 about twice a second          *
;   4 MHz crystal                                                     *
;**********************************************************************
	list      p=16F84A            ; list directive to define processor
	#include <p16F84A.inc>        ; processor specific variable definitions

	__CONFIG   _CP_OFF & _WDT_OFF & _PWRTE_ON & _XT_OSC

	errorlevel -302               ; no "register not in bank 0" messages

;***** VARIABLE DEFINITIONS
	cblock	0x0C
	d1
	d2
	d3
	endc

#define LED	PORTB,0

;**********************************************************************
	ORG     0x000             ; processor reset vector
	goto    main              ; go to beginning of program

	ORG     0x004             ; interrupt vector location
	retfie

main
	bsf	STATUS,RP0	; bank 1
	movlw	b'11111110'
	movwf	TRISB		; RB0 output
	bcf	STATUS,RP0	; bank 0
	clrf	PORTB

loop	bsf	LED
	call	delay
	bcf	LED
	call	delay_typo
	call	delay
	goto	loop

; 250 ms delay at 4 MHz
delay
	movlw	0x4E
	movwf	d1
	movlw	0xC4
	movwf	d2
delay_0
	decfsz	d1, f
	goto	$+2
	decfsz	d2, f
	goto	delay_0
	return

	END                       ; directive 'end of program'
