; code 5
        NOP
        INCLUDE "a.inc"
        INCLUDE "c.inc"
        NOP
        END
