; code 0
HERE    ORG     5
        DEVICE  P16C54
        NOP
        END
