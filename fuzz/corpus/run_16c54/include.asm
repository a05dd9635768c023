; includes itself once through a second name, then ends
        INCLUDE "include.asm"
        INCLUDE "missing.inc"
        INCLUDE
        INCLUDE 5
        END
