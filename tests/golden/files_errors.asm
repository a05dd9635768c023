; code 5 -- errors: the object file is deleted
        MOVLW
        END
