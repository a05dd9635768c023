; software PWM on GP2 of a 12F508 -- brightness ramps up and down
; internal oscillator, MCLR off
	list	p=12f508
	#include <p12f508.inc>
	__config _IntRC_OSC & _WDT_OFF & _CP_OFF & _MCLRE_OFF

#define	OUT	GPIO,2

	cblock	0x07
	duty
	phase
	dir
	slow
	endc

	org	0
	movwf	OSCCAL
	movlw	~(1<<2)
	tris	GPIO
	movlw	b'11011111'
	option
	clrf	duty
	clrf	dir

frame:	clrf	phase
pwmlp:	movf	duty,w
	subwf	phase,w		; C = phase >= duty
	btfss	STATUS,C
	bsf	OUT
	btfsc	STATUS,C
	bcf	OUT
	incfsz	phase,f
	goto	pwmlp
; one frame done: step the duty every 4 frames
	incf	slow,f
	movlw	3
	andwf	slow,w
	btfss	STATUS,Z
	goto	frame
	btfsc	dir,0
	goto	down
up:	incfsz	duty,f
	goto	frame
	decf	duty,f
	bsf	dir,0
	goto	frame
down:	decfsz	duty,f
	goto	frame
	bcf	dir,0
	goto	frame
	end
