; The eighth IF open in an expansion ends the run.
        DEVICE  P16C54
DEEP    MACRO
        IF      a = a
        IF      a = a
        IF      a = a
        IF      a = a
        IF      a = a
        IF      a = a
        IF      a = a
        IF      a = a
        NOP
        ENDIF
        ENDM
        DEEP
        END
