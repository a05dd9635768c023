; code 5
        MOVLW
        END
