; The IF comparisons: text, without regard to case, over the shorter operand.
        DEVICE  P16C54
TEST    MACRO   &a
        IF      &a = 1
        RETLW   1
        ELSE
        RETLW   0
        ENDIF
        ENDM
CASES   MACRO
        IF      abc = ABC
        RETLW   0x11
        ENDIF
        IF      (x) != (y)
        RETLW   0x12
        ENDIF
        IF      10 < 9
        RETLW   0x13
        ENDIF
        IF      b >= a
        RETLW   0x14
        ENDIF
        IF      a=b
        RETLW   0x15
        ENDIF
        IF      a == b
        RETLW   0x16
        ENDIF
        ENDM
        TEST    1
        TEST    2
        TEST    10
        CASES
        END
