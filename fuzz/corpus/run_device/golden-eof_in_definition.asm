; END inside a macro definition ends the run.
        DEVICE  P16C54
HALF    MACRO
        NOP
        END
