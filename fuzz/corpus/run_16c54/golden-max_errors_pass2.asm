; code 5 max-errors 2 -- the error limit also ends pass 2
        GOTO    NOWHERE
        CALL    NOWHERE
        MOVLW   NOWHERE
        END
