; code 5 suppress-include
        NOP
        INCLUDE "hidden.inc"
        GOTO    INNER
        END
