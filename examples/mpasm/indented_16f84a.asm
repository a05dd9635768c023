; A LED chaser on PORTB of a PIC16F84A, written in the layout MPASM took:
; every name indented like the code around it.  picmac warns (207) of each
; label after column 1 and assembles the program unchanged.
	LIST	P=16F84A
	#include <p16f84a.inc>
	__CONFIG _CP_OFF & _XT_OSC & _WDT_OFF & _PWRTE_ON

    pattern	EQU	0x0C				; W207 gpasm: pattern	EQU	0x0C
    outer	EQU	0x0D				; W207 gpasm: outer	EQU	0x0D
    inner	EQU	0x0E				; W207 gpasm: inner	EQU	0x0E

    pause	MACRO					; W207 gpasm: pause	MACRO
	call	delay
	ENDM

	ORG	0
	goto	main

    main:	bsf	STATUS, RP0			; W207 gpasm: main:	bsf	STATUS, RP0
	clrf	TRISB ^ 0x80
	bcf	STATUS, RP0
	movlw	b'00000001'
	movwf	pattern
    shift	movf	pattern, w			; W207 gpasm: shift	movf	pattern, w
	movwf	PORTB
	pause
	bcf	STATUS, C
	rlf	pattern, f
	btfss	STATUS, C
	goto	shift
	rlf	pattern, f
	goto	shift

    delay	movlw	.200				; W207 gpasm: delay	movlw	.200
	movwf	outer
    delay1	clrf	inner				; W207 gpasm: delay1	clrf	inner
    delay2	decfsz	inner, f			; W207 gpasm: delay2	decfsz	inner, f
	goto	delay2
	decfsz	outer, f
	goto	delay1
	return

	END
