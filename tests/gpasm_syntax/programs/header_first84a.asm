; Toggle RB0 with a 16-bit software counter between changes.
; The header comes first here, then the LIST that selects the processor,
; as some people write it.
	#include "p16f84a.inc"
	LIST	P=16F84A, R=DEC
	__CONFIG _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF

	CBLOCK	0x0C
	cntL, cntH
	ENDC

	ORG	0
	bsf	STATUS, RP0
	bcf	TRISB, 0
	bcf	STATUS, RP0
toggle	movlw	1
	xorwf	PORTB, F
	clrf	cntL
	clrf	cntH
wait	incfsz	cntL, F
	goto	wait
	incfsz	cntH, F
	goto	wait
	goto	toggle
	END
