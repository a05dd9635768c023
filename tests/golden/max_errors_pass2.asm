; code 5 max-errors 2
        GOTO    NOWHERE
        CALL    NOWHERE
        MOVLW   NOWHERE
        END
