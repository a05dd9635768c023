; code 5 -- ORG, RES and ZERO; addresses from 8000 on
        NOP
        RES     3
        NOP
HERE    ORG     0x10
        GOTO    HERE
        ZERO    3
        ZERO    0
        RES     0
        NOP
        ORG     1
        MOVLW   0xAA
        ORG     0x8000
        MOVLW   0x55
        NOP
        ORG     0x20
        CLRW
        END
