; options suppress-macros
; With suppressMacros the definition lines and the lines listed with a mark
; are left out; the expanded statements and the call lines are still listed.
        DEVICE  P16C54
ONE     MACRO   &v
        MOVLW   &v
        ENDM
        ONE     5
        REPT    2
        NOP
        ENDM
        END
