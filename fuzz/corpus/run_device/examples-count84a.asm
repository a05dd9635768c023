; PIC16F84A: counts its power-ups in byte 0 of the data EEPROM and shows
; the count on PORTB.  Writing the EEPROM takes the 0x55, 0xAA sequence on
; EECON2 with interrupts off; the write is done when EECON1's WR clears.
        DEVICE  P16F84A

COUNT   EQU     0x0C

        ORG     0
        CLRF    EEADR           ; byte 0
        BSF     STATUS, RP0
        BSF     EECON1, RD
        CLRF    TRISB           ; PORTB: all outputs
        BCF     STATUS, RP0
        INCF    EEDATA, W
        MOVWF   COUNT
        MOVWF   EEDATA
        MOVWF   PORTB

        BCF     INTCON, GIE
        BSF     STATUS, RP0
        BSF     EECON1, WREN
        MOVLW   0x55
        MOVWF   EECON2
        MOVLW   0xAA
        MOVWF   EECON2
        BSF     EECON1, WR
WAIT    BTFSC   EECON1, WR
        GOTO    WAIT
        BCF     EECON1, WREN
        BCF     STATUS, RP0
DONE    SLEEP
        GOTO    DONE

        ORG     0x2100
        DATA    0               ; no power-up counted yet

        END
