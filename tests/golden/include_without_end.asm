; code 5 -- an included file without END
        INCLUDE "open.inc"
        NOP
        END
