; code 5
        NOP
        INCLUDE "tail.inc"
        END