; pwm_16f88.asm - a PIC16F88 on its internal 8 MHz oscillator that drives
; an LED on RB0/CCP1 with PWM and fades it up and down.  Its two
; configuration words are set with __CONFIG _CONFIG1 and _CONFIG2; the
; analog inputs are made digital with ANSEL; Timer2 sets the PWM period and
; paces the fade.
	list	p=16f88
	#include <p16f88.inc>
	__config _CONFIG1, _CP_OFF & _CCP1_RB0 & _DEBUG_OFF & _WRT_PROTECT_OFF & _CPD_OFF & _LVP_OFF & _BODEN_ON & _MCLR_ON & _PWRTE_ON & _WDT_OFF & _INTRC_IO
	__config _CONFIG2, _IESO_OFF & _FCMEN_OFF
	errorlevel -302		; the banks are selected with BANKSEL

	cblock	0x70
	level			; the duty cycle's top eight bits
	step			; +1 while fading up, -1 while fading down
	periods			; Timer2 periods per step
	endc

	org	0
	goto	start
	org	4
	retfie

start	banksel	OSCCON
	movlw	b'01110000'	; IRCF = 111: 8 MHz
	movwf	OSCCON
	clrf	ANSEL		; all digital
	bcf	TRISB,0		; CCP1 out
	movlw	0xFF
	movwf	PR2		; 8 MHz / 4 / 16 / 256: about 490 Hz
	banksel	CCP1CON
	movlw	b'00001100'	; PWM mode
	movwf	CCP1CON
	clrf	CCPR1L
	movlw	b'00000110'	; Timer2 on, prescaler 16
	movwf	T2CON
	clrf	level
	movlw	1
	movwf	step

fade	movlw	4
	movwf	periods
tick	bcf	PIR1,TMR2IF
wait	btfss	PIR1,TMR2IF
	goto	wait
	decfsz	periods,f
	goto	tick
	movf	step,w
	addwf	level,f
	movf	level,w
	movwf	CCPR1L
	xorlw	0xFF		; at the top: fade down
	btfsc	STATUS,Z
	goto	down
	movf	level,w		; at the bottom: fade up
	btfsc	STATUS,Z
	goto	up
	goto	fade
down	movlw	-1
	movwf	step
	goto	fade
up	movlw	1
	movwf	step
	goto	fade

	end
