; ELSE as the first conditional line of a body has no IF to belong to.
        DEVICE  P16C54
ODD     MACRO
        ELSE
        NOP
        ENDM
        ODD
        END
