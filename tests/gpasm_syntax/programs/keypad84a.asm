;======================================================================
;  keypad84a.asm
;  4x4 keypad on PORTB: rows RB4..RB7 (inputs, weak pull-ups, interrupt
;  on change), columns RB0..RB3 (outputs).  The key number 0..15 is
;  shown in binary on RA0..RA3.
;  Target: PIC16F84A @ 4 MHz
;======================================================================

	list	p=16f84a, r=dec
	#include	<p16f84a.inc>
	__config	_XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
	errorlevel	-302

;--- RAM ----------------------------------------------------------------
	cblock	0x0C
	w_save
	st_save
	col
	row
	key
	dbnc
	endc

;--- constants ----------------------------------------------------------
NO_KEY	equ	0xFF
DEBOUNCE	equ	20

;--- vectors ------------------------------------------------------------
	org	0x000
	goto	init
	org	0x004
	goto	isr

;--- key lookup: row/col index (row*4+col) -> key code ------------------
keytab	addwf	PCL,F
	dt	1, 2, 3, 0x0A
	dt	4, 5, 6, 0x0B
	dt	7, 8, 9, 0x0C
	dt	0x0E, 0, 0x0F, 0x0D

;--- initialisation -----------------------------------------------------
init	clrf	PORTA
	clrf	PORTB
	bsf	STATUS,RP0
	movlw	b'11110000'
	movwf	TRISB
	movlw	b'00010000'
	movwf	TRISA
	bcf	OPTION_REG,NOT_RBPU	; pull-ups on
	bcf	STATUS,RP0
	movf	PORTB,W			; clear mismatch
	bcf	INTCON,RBIF
	bsf	INTCON,RBIE
	bsf	INTCON,GIE
main	sleep
	nop
	goto	main

;--- interrupt: find the key --------------------------------------------
isr	movwf	w_save
	swapf	STATUS,W
	movwf	st_save
	btfss	INTCON,RBIF
	goto	isr_end

	movlw	DEBOUNCE
	movwf	dbnc
dblp	decfsz	dbnc,F
	goto	dblp

	clrf	col
	movlw	b'11111110'
	movwf	PORTB
scan	btfss	PORTB,4
	goto	r0
	btfss	PORTB,5
	goto	r1
	btfss	PORTB,6
	goto	r2
	btfss	PORTB,7
	goto	r3
	incf	col,F
	bsf	STATUS,C
	rlf	PORTB,F
	btfsc	col,2
	goto	nokey
	goto	scan

r0	movlw	0
	goto	found
r1	movlw	4
	goto	found
r2	movlw	8
	goto	found
r3	movlw	12
found	addwf	col,W
	call	keytab
	movwf	key
	movwf	PORTA
	goto	done
nokey	movlw	NO_KEY
	movwf	key
done	movlw	b'11110000'
	movwf	PORTB
	movf	PORTB,W
	bcf	INTCON,RBIF
isr_end	swapf	st_save,W
	movwf	STATUS
	swapf	w_save,F
	swapf	w_save,W
	retfie

	end
