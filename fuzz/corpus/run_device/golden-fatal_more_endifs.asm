; An inner macro that closes its caller's IF has more ENDIFs than IFs.
        DEVICE  P16C54
CLOSER  MACRO
        ENDIF
        ENDM
OUTER   MACRO
        IF      x = x
        CLOSER
        ENDIF
        ENDM
        OUTER
        END
