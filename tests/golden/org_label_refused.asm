; code 0 -- a label on ORG refused before DEVICE
HERE    ORG     5
        DEVICE  P16C54
        NOP
        END
