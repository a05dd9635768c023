; code 5 suppress-include
        INCLUDE "warn.inc"
        NOP
        END
