; options suppress-macros force-macro-expansion -- hidden lines report with their own lines
        DEVICE  P16C54
TWO     MACRO   &a, &a
        ENDM
ONE     MACRO   &v
        MOVLW   &w
        ENDM
        NOP
        ONE     5
        NOP
        END
