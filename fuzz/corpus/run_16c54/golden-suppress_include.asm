; code 5 suppress-include -- included lines are left out of the listing
        NOP
        INCLUDE "hidden.inc"
        GOTO    INNER
        END
