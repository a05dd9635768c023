; code 5 max-errors 1
        DEVICE  P16C54
        NOP
        MOVLW
        MOVLW
        END
