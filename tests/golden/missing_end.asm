; code 5 -- a source without END
        VERBOSE
        NOP
        MOVLW   1
