; code 5 -- eight open files at most
        INCLUDE "n1.inc"
        END
