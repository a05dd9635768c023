; code 5
        VERBOSE
        NOP
        MOVLW   1
