; code 5 -- outputs of an earlier run are replaced
        MOVLW
        END
