; The PIC16C84: its data EEPROM at 0x2100 read back, its 36 bytes of RAM
; ending at 0x2F, seen again at 0xAF, and the interrupt enable bits of
; INTCON set and cleared by name (with no interrupt pending).
        DEVICE  P16C84

; expect 0x0C = 0x81    EEPROM byte 2
; expect 0x2F = 0x81    the last byte of RAM, written through its mirror 0xAF
; expect 0x0B = 0x28    INTCON: T0IE and RBIE left set, EEIE and INTE cleared
; expect 0x09 = 0x02    EEADR
; expect W = 0x81

        ORG     0
        MOVLW   2
        MOVWF   EEADR
        BSF     STATUS, RP0
        BSF     EECON1, RD
        BCF     STATUS, RP0
        MOVF    EEDATA, W
        MOVWF   0x0C
        BSF     STATUS, RP0
        MOVWF   0x2F            ; 0xAF in bank 1
        BCF     STATUS, RP0

        MOVLW   0x78            ; EEIE, T0IE, INTE, RBIE
        MOVWF   INTCON
        BCF     INTCON, EEIE
        BCF     INTCON, INTE
        MOVF    0x2F, W
DONE    GOTO    DONE

        ORG     0x2100
        DATA    0x10
        DATA    0x20
        DATA    0x81

        END
