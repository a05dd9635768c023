; code 5
        NOP
        END
