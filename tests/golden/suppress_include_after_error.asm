; code 5 suppress-include
        MOVLW
        INCLUDE "shown.inc"
        END
