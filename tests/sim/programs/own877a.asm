; The PIC16F877A in picmac's own syntax: DEVICE loads the part's register
; and bit names, RP0 and RP1 reach a register of each of the four banks,
; and PORTD, which the 16C7x parts lack, takes a value through TRISD.
        DEVICE  P16F877A

; expect 0x20 = 0x01    bank 0
; expect 0xA0 = 0x02    bank 1
; expect 0x120 = 0x03   bank 2
; expect 0x1A0 = 0x04   bank 3
; expect 0x88 = 0x00    TRISD: all out
; expect 0x08 = 0x5A    PORTD
; expect W = 0x5A

        ORG     0
        MOVLW   1
        MOVWF   0x20
        BSF     STATUS, RP0
        MOVLW   2
        MOVWF   0x20
        CLRF    TRISD
        BCF     STATUS, RP0
        BSF     STATUS, RP1
        MOVLW   3
        MOVWF   0x20
        BSF     STATUS, RP0
        MOVLW   4
        MOVWF   0x20
        BCF     STATUS, RP0
        BCF     STATUS, RP1
        MOVLW   0x5A
        MOVWF   PORTD
DONE    GOTO    DONE
        END
