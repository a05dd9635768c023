; An IF still open at the macro's ENDM ends the run.
        DEVICE  P16C54
OPEN    MACRO
        IF      x = x
        NOP
        ENDM
        OPEN
        CLRW
        END
