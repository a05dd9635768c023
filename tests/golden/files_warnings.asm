; code 5
        DEVICE  P16C54
        NOP
        END
