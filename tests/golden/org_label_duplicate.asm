; code 5
        VERBOSE
HERE    NOP
HERE    ORG     0x10
        NOP
        END
