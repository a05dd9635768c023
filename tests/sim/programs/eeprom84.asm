; The PIC16F84's data EEPROM, loaded from the object file's words at 0x2100,
; read back through EEADR, EECON1 and EEDATA; its 68 bytes of RAM, the last
; at 0x4F and seen again in bank 1 at 0xCF; TRISB and OPTION_REG in bank 1.
        DEVICE  P16F84

; expect 0x0C = 0x5A    EEPROM byte 0
; expect 0x0D = 0xA5    EEPROM byte 1
; expect 0x4F = 0x3C    the last byte of RAM ...
; expect 0xCF = 0x3C    ... and its bank 1 mirror
; expect 0x86 = 0xF0    TRISB
; expect 0x81 = 0x7F    OPTION_REG with RBPU clear
; expect W = 0x3C

BYTE0   EQU     0x0C
BYTE1   EQU     0x0D
LAST    EQU     0x4F

        ORG     0
        CLRF    EEADR
        CALL    READEE
        MOVWF   BYTE0
        INCF    EEADR, F
        CALL    READEE
        MOVWF   BYTE1

        BSF     STATUS, RP0
        MOVLW   0xF0
        MOVWF   TRISB
        BCF     OPTION_REG, RBPU
        BCF     STATUS, RP0

        MOVLW   0x3C
        MOVWF   LAST
        BSF     STATUS, RP0
        MOVF    LAST, W         ; 0xCF in bank 1
        BCF     STATUS, RP0
DONE    GOTO    DONE

READEE  BSF     STATUS, RP0
        BSF     EECON1, RD
        BCF     STATUS, RP0
        MOVF    EEDATA, W
        RETURN

        ORG     0x2100
        DATA    0x5A
        DATA    0xA5

        END
