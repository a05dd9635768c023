; code 5 max-errors 1 -- the first error ends the run; a warning does not count
        DEVICE  P16C54
        NOP
        MOVLW
        MOVLW
        END
