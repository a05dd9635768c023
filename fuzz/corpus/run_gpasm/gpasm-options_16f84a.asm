; A blinker whose build options stand at the end of the file, after the
; code, as some programs of the MPASM era keep them: a condition, a FILL up
; to the interrupt vector and a WHILE table name them before they are
; defined, and the program is read twice, as gpasm reads it.
	list	p=16f84a
	#include <p16f84a.inc>
	errorlevel -302		; TRISB is selected with RP0
	__config _CP_OFF & _WDT_OFF & _XT_OSC & _PWRTE_ON

	cblock	0x0C
	count
	step
	endc

	org	0
	goto	Start
	fill	(goto Start), IntVector-$	; the words before the vector

	org	4
IntVector
	ifdef	USE_INT
	bcf	INTCON, T0IF
	endif
	retfie

	org	0x10
Start	bsf	STATUS, RP0
	clrf	TRISB
	bcf	STATUS, RP0
	clrf	step
Loop	movf	step, w
	call	Steps
	movwf	PORTB
	incf	step, f
	movlw	STEPS
	xorwf	step, w
	btfsc	STATUS, Z
	clrf	step
	call	Delay
	goto	Loop

	org	0x40
Delay	movlw	DELAY_COUNT
	movwf	count
Wait	decfsz	count, f
	goto	Wait
	return

	org	0x80
Steps	addwf	PCL, f
i = 0
	while	i < STEPS
	retlw	1 << i
i += 1
	endw

; The build options.
USE_INT	equ	1
STEPS	equ	8
DELAY_COUNT equ	.200
	end
