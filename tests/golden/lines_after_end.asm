; code 5
        NOP
        END
        MOVLW
this line is never read
