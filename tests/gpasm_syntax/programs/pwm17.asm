;----------------------------------------------------------------
; pwm17.asm: PIC17C42 hardware PWM1 on RB2 with TMR1/PR1, duty
; stepped by a table; banksel and pagesel as the macros use them.
;----------------------------------------------------------------
	list	p=17c42, r=dec
	#include <p17c42.inc>
	__config _XT_OSC & _WDT_OFF & _MC_MODE

	cblock	0x20
	step
	dly1
	dly2
	endc

SETBANK	macro	reg
	banksel	reg
	endm

	org	0x0000
	goto	init
	org	0x0020
	retfie

	org	0x0100
duty	addwf	PCL, f		; 17C4x: PCL write with PCLATH
	retlw	16
	retlw	64
	retlw	128
	retlw	192
	retlw	240
	retlw	192
	retlw	128
	retlw	64

init	SETBANK	PR1
	movlw	255
	movwf	PR1
	SETBANK	TCON1
	clrf	TCON1, f
	SETBANK	TCON2
	bsf	TCON2, TMR1ON
	clrf	step, f
loop	movlw	high duty
	movwf	PCLATH
	movfp	step, WREG
	andlw	7
	call	duty
	SETBANK	PW1DCH
	movwf	PW1DCH
	call	wait
	incf	step, f
	pagesel	loop
	goto	loop

	org	0x0300
wait	movlw	200
	movwf	dly1
wl	decfsz	dly1, f
	goto	wl
	return
	end
