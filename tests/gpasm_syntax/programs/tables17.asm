; PIC17C42: lookup table in program memory read with TABLRD,
; bank select with MOVLB, a long call.
	LIST	P=17C42
	#include <p17c42.inc>
	__CONFIG _XT_OSC & _WDT_OFF & _MC_MODE

	CBLOCK	0x20
	index
	value
	ENDC

	ORG	0x0000
	goto	start
	ORG	0x0008		; INT pin
	retfie
	ORG	0x0010		; TMR0
	retfie
	ORG	0x0018		; T0CKI
	retfie
	ORG	0x0020		; peripheral
	retfie

	ORG	0x0040
start:
	movlb	1		; bank 1 of the peripherals
	clrf	DDRB, f		; PORTB outputs
	movlb	0
	clrf	index, f
next:
	movlw	high table
	movwf	TBLPTRH
	movlw	low table
	addwf	index, w
	movwf	TBLPTRL
	btfsc	ALUSTA, C
	incf	TBLPTRH, f
	tablrd	0, 0, value	; load latch
	tlrd	0, value	; low byte
	movfp	value, WREG
	movlb	1
	movwf	PORTB
	movlb	0
	incf	index, f
	movlw	8
	cpfseq	index
	goto	next
	clrf	index, f
	lcall	far_away
	goto	next

table:	data	0x0001, 0x0002, 0x0004, 0x0008
	data	0x0010, 0x0020, 0x0040, 0x0080

	ORG	0x0400
far_away:
	return
	END
