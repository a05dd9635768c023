;=====================================================================
; eeprom84a.asm  Write a counter to data EEPROM on every reset,
; course lab 4.  16F84A, XT 4MHz.
;=====================================================================
	LIST P=16F84A, F=INHX8M
	#INCLUDE <P16F84A.INC>
	__CONFIG _XT_OSC & _WDT_OFF & _CP_OFF & _PWRTE_ON
	ERRORLEVEL -302

	CBLOCK 0x0C
	  addr
	  value
	ENDC

ADDR_COUNT	EQU	0x00

	ORG	0x00
	GOTO	Main

;---- read EEPROM at addr -> W
EE_Read:
	MOVF	addr,W
	MOVWF	EEADR
	BSF	STATUS,RP0
	BSF	EECON1,RD
	BCF	STATUS,RP0
	MOVF	EEDATA,W
	RETURN

;---- write value to EEPROM at addr
EE_Write:
	MOVF	addr,W
	MOVWF	EEADR
	MOVF	value,W
	MOVWF	EEDATA
	BSF	STATUS,RP0
	BCF	INTCON,GIE
	BSF	EECON1,WREN
	MOVLW	0x55
	MOVWF	EECON2
	MOVLW	0xAA
	MOVWF	EECON2
	BSF	EECON1,WR
EE_Wait:
	BTFSC	EECON1,WR
	GOTO	EE_Wait
	BCF	EECON1,WREN
	BCF	STATUS,RP0
	RETURN

Main:
	BSF	STATUS,RP0
	CLRF	TRISB
	BCF	STATUS,RP0
	MOVLW	ADDR_COUNT
	MOVWF	addr
	CALL	EE_Read
	MOVWF	value
	INCF	value,F
	CALL	EE_Write
	MOVF	value,W
	MOVWF	PORTB
	SLEEP

	ORG	0x2100
	DE	0x00, "picmac", 0
	END
