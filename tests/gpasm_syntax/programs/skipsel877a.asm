;=====================================================================
; skipsel877a.asm  Button-driven bank and page hopping on a 16F877A,
; with the slips a skip before a selection makes (each warned of).
;=====================================================================
	LIST P=16F877A
	#INCLUDE <P16F877A.INC>
	__CONFIG _XT_OSC & _WDT_OFF & _LVP_OFF

	CBLOCK 0x20
	  flags
	  ticks
	ENDC

	ORG	0x000
	GOTO	Main

Main
	BANKSEL	TRISB
	MOVLW	0x01
	MOVWF	TRISB
	BANKSEL	PORTB
Loop
	BTFSS	PORTB, 0	; button down?
	BANKSEL	TRISD		; slip: only the first BSF is skipped
	BTFSC	flags, 1
Again				; a label alone does not end the skip
	PAGESEL	Far		; slip
	BTFSC	flags, 2
	BANKISEL TRISD		; slip
	BTFSS	flags, 3
	LCALL	Far		; slip: the page selection comes first
	DECFSZ	ticks, F	; not a bit test: no warning
	PAGESEL	Far
	BTFSS	flags, 4
ticks2	EQU	ticks		; a statement between ends the skip
	PAGESEL	Far
	BTFSC	flags, 5
	NOP
	BANKSEL	PORTB
	GOTO	Loop

	ORG	0x0900
Far
	RETURN

	END
