        GOTO    LATER
        MOVLW   CONST
        DATA    CONST
        BSF     PORTB, BIT
LATER   NOP
CONST   EQU     0x42
BIT     EQU     9
        END
