; diagnostics of pass 1 and pass 2
        MOVLW   (1 + 2
        MOVLW   1 + 2)
        MOVLW   1 ++ 2
        MOVLW   h'1G'
        MOVLW   b'102'
        MOVLW   'AB'
        MOVLW   UNKNOWN
        MOVLW   5 / 0
        MOVWF
        GOTO    1, 2
DUP     NOP
DUP     NOP
SYM     EQU     1
SYM     SET     2
        IF      1
        ENDIF
        PROC
        END
