; code 5
        INCLUDE "n1.inc"
        END
