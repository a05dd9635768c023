; code 5 -- a duplicate label on ORG keeps its first value
        VERBOSE
HERE    NOP
HERE    ORG     0x10
        NOP
        END
