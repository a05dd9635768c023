; Bit set, clear and test on the PIC16C55: every bit number in the BSF,
; BCF, BTFSC and BTFSS encodings, the STATUS bit names, and PORTB.
        DEVICE  P16C55

; expect 0x08 = 0x89    BSF bits 0, 3 and 7 of a cleared register
; expect 0x09 = 0x76    COMF of 0x89, then bits 0 and 1 set and cleared again
; expect 0x0A = 0x05    bits of 0xB5 counted with BTFSC: 1 0 1 1 0 1 0 1
; expect 0x0B = 0x03    clear bits of 0xB5 counted with BTFSS
; expect 0x0C = 0x01    BTFSS STATUS, Z after a zero result: the skip was taken
; expect 0x0D = 0x02    BTFSC STATUS, C with C clear: the skip was taken
; expect 0x06 = 0x24    PORTB, all outputs: BSF of bits 2 and 5
; expect W = 0x24

ONES    EQU     0x08
MIXED   EQU     0x09
ONESET  EQU     0x0A
ZEROSET EQU     0x0B
ZTEST   EQU     0x0C
CTEST   EQU     0x0D
PATTERN EQU     0x0E

        ORG     0x1FF
        GOTO    START

        ORG     0
START   CLRF    ONES
        BSF     ONES, 0
        BSF     ONES, 3
        BSF     ONES, 7

        MOVF    ONES, W
        MOVWF   MIXED
        COMF    MIXED, F        ; 0x76
        BSF     MIXED, 0        ; 0x77
        BCF     MIXED, 1        ; 0x75
        BSF     MIXED, 1        ; 0x77
        BCF     MIXED, 0        ; 0x76

        MOVLW   0xB5
        MOVWF   PATTERN
        CLRF    ONESET
        BTFSC   PATTERN, 0
        INCF    ONESET, F
        BTFSC   PATTERN, 1
        INCF    ONESET, F
        BTFSC   PATTERN, 2
        INCF    ONESET, F
        BTFSC   PATTERN, 3
        INCF    ONESET, F
        BTFSC   PATTERN, 4
        INCF    ONESET, F
        BTFSC   PATTERN, 5
        INCF    ONESET, F
        BTFSC   PATTERN, 6
        INCF    ONESET, F
        BTFSC   PATTERN, 7
        INCF    ONESET, F

        CLRF    ZEROSET
        BTFSS   PATTERN, 0
        INCF    ZEROSET, F
        BTFSS   PATTERN, 1
        INCF    ZEROSET, F
        BTFSS   PATTERN, 2
        INCF    ZEROSET, F
        BTFSS   PATTERN, 3
        INCF    ZEROSET, F
        BTFSS   PATTERN, 4
        INCF    ZEROSET, F
        BTFSS   PATTERN, 5
        INCF    ZEROSET, F
        BTFSS   PATTERN, 6
        INCF    ZEROSET, F
        BTFSS   PATTERN, 7
        INCF    ZEROSET, F

        MOVLW   1
        MOVWF   ZTEST
        DECF    ZTEST, F        ; zero: Z set
        BTFSS   STATUS, Z
        GOTO    DONE            ; skipped
        INCF    ZTEST, F

        MOVLW   2
        MOVWF   CTEST
        BCF     STATUS, C
        BTFSC   STATUS, C
        CLRF    CTEST           ; skipped

        MOVLW   0
        TRIS    PORTB
        CLRF    PORTB
        BSF     PORTB, 2
        BSF     PORTB, 5
        MOVF    PORTB, W
DONE    GOTO    DONE

        END
