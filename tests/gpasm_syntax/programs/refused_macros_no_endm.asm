; macro library test: bank switching and 16-bit helpers
	list p=16f84a
	#include <p16f84a.inc>
	__config _XT_OSC & _WDT_OFF & _CP_OFF

BANK0	macro
	bcf	STATUS,RP0

BANK1	macro
	bsf	STATUS,RP0
	endm

; 16-bit increment: reg+1:reg
INC16	macro	reg
	incf	reg,f
	btfsc	STATUS,Z
	incf	reg+1,f
	endm

; load a 16-bit constant
MOVLF16	macro	val, reg
	movlw	low val
	movwf	reg
	movlw	high val
	movwf	reg+1
	endm

; delay loop of n iterations, with local labels
DELAY	macro	n
	local	dloop
	movlw	n
	movwf	dcnt
dloop	decfsz	dcnt,f
	goto	dloop
	endm

; compare f with literal, jump if equal
CJE	macro	file, lit, target
	movf	file,w
	xorlw	lit
	btfsc	STATUS,Z
	goto	target
	endm

	cblock	0x0C
	counter:2
	dcnt
	endc

	org	0
	goto	start
	org	4
	retfie

start	BANK1
	clrf	TRISB
	BANK0
	MOVLF16	.1000, counter
lp	INC16	counter
	DELAY	.200
	DELAY	.50
	CJE	counter, 0x10, done
	goto	lp
done	sleep
	goto	$-1
	end
