; code 5
; Forward references: pass 1 lists a placeholder marked f, pass 2 fills it in.
START   GOTO    NEXT
        CALL    SUB
        MOVLW   $+OFFSET
        DATA    TABLE
NEXT    MOVLW   OFFSET
SUB     RETLW   0
TABLE   DATA    0x1234
OFFSET  EQU     5
        END
