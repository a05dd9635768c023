;************************************************************
;* traffic84.asm - traffic light controller, state machine  *
;* with a computed jump table that may cross a page of 256  *
;* words, so PCLATH is loaded first.                        *
;* PIC16F84, 4 MHz                                          *
;************************************************************
	list	p=16F84
	#include <p16F84.inc>
	__CONFIG _CP_OFF & _PWRTE_ON & _WDT_OFF & _XT_OSC
	errorlevel -302

; lights on PORTB
#define RED	PORTB,0
#define AMBER	PORTB,1
#define GREEN	PORTB,2
#define WALK	PORTB,3
#define BUTTON	PORTA,0

	cblock	0x0C
	state
	secs
	cnt1
	cnt2
	cnt3
	endc

	org	0
	goto	setup

;--- one second at 4 MHz --------------------------------------
second	movlw	.6
	movwf	cnt3
s3	movlw	.217
	movwf	cnt2
s2	movlw	.255
	movwf	cnt1
s1	decfsz	cnt1,f
	goto	s1
	decfsz	cnt2,f
	goto	s2
	decfsz	cnt3,f
	goto	s3
	return

;--- wait W seconds -------------------------------------------
waitsec	movwf	secs
ws	call	second
	decfsz	secs,f
	goto	ws
	return

setup	bsf	STATUS,RP0
	movlw	0xF0
	movwf	TRISB
	movlw	0x1F
	movwf	TRISA
	bcf	STATUS,RP0
	clrf	PORTB
	clrf	state

run	movlw	high jump
	movwf	PCLATH
	movf	state,w
	andlw	3
	addlw	low jump
	btfsc	STATUS,C
	incf	PCLATH,f
	movwf	PCL

	org	0x0FE		; straddle the 256-word boundary on purpose
jump	goto	st_red
	goto	st_redamb
	goto	st_green
	goto	st_amber

st_red	clrf	PORTB
	bsf	RED
	bsf	WALK
	movlw	.10
	call	waitsec
	goto	next
st_redamb
	bcf	WALK
	bsf	AMBER
	movlw	.2
	call	waitsec
	goto	next
st_green
	clrf	PORTB
	bsf	GREEN
	movlw	.15
	call	waitsec
wt_btn	btfsc	BUTTON
	goto	wt_btn
	goto	next
st_amber
	bcf	GREEN
	bsf	AMBER
	movlw	.3
	call	waitsec
next	incf	state,f
	clrf	PCLATH
	goto	run
	end
