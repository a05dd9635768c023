; code 5 -- END without a line end, in an included file too
        NOP
        INCLUDE "tail.inc"
        END