; 16C57: clear all four RAM banks with indirect addressing, then run
; a counter in each bank.  FSR bits 5 and 6 select the bank.
	list	p=16c57, r=hex
	#include <p16c57.inc>
	__config _HS_OSC & _WDT_OFF & _CP_ON

tmp	equ	08
c0	equ	10		; first general purpose register of bank 0
c1	equ	30		; bank 1
c2	equ	50		; bank 2
c3	equ	70		; bank 3

	org	7FF
	goto	init

	org	0
init	movlw	08
	movwf	FSR
clr	clrf	INDF
	incf	FSR,f
	movf	FSR,w
	andlw	1F
	btfsc	STATUS,Z
	bsf	FSR,4		; skip 00-0F of each bank
	movf	FSR,w
	xorlw	80		; wrapped past bank 3?
	btfss	STATUS,Z
	goto	clr
	clrf	FSR

loop	bcf	FSR,5
	bcf	FSR,6		; bank 0
	incf	c0,f
	bsf	FSR,5		; bank 1
	incf	c1,f
	bcf	FSR,5
	bsf	FSR,6		; bank 2
	incf	c2,f
	bsf	FSR,5		; bank 3
	incf	c3,f
	clrf	FSR
	movf	c0,w
	movwf	PORTB
	movwf	PORTC
	clrwdt
	goto	page1

	org	200
page1	bsf	STATUS,PA0
	bcf	STATUS,PA0
	goto	loop
	end
