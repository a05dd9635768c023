; config_16f84.asm - a PIC16F84 program in the shape most gpasm programs
; have: the processor header, the configuration word, CBLOCK variables and
; #define names.  It adds up a table of bytes into a 16-bit checksum and
; shows its low four bits on RA3..RA0.
	list	p=16f84, r=dec
	#include <p16f84.inc>
	__config _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
	errorlevel -302		; TRISA is selected with BANK1

#define	BANK0	bcf STATUS,RP0
#define	BANK1	bsf STATUS,RP0
#define	ENTRIES	6

	cblock	0x0C
	index			; the next table entry
	sum:2			; the checksum, low byte first
	endc

	org	0
	goto	start
	org	4
	retfie

start	BANK1
	movlw	0xF0
	movwf	TRISA		; RA3..RA0 outputs
	BANK0
	clrf	sum
	clrf	sum+1
	clrf	index
next	movf	index,w
	call	table
	addwf	sum,f
	skpnc
	incf	sum+1,f
	incf	index,f
	movlw	ENTRIES
	subwf	index,w
	skpz
	goto	next
	movf	sum,w		; 0x1F6 = 502: RA3..RA0 show 6
	andlw	0x0F
	movwf	PORTA
done	goto	done

table	addwf	PCL,f
	dt	200, 150, 100, 30, 20, 2

	end
