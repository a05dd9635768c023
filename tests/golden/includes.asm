; code 5 -- include letters a, b, c and the INCLUDE and END markers
        NOP
        INCLUDE "a.inc"
        INCLUDE "c.inc"
        NOP
        END
