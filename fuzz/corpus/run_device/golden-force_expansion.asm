; options force-macro-expansion
; With forceMacroExpansion a call after an error is still expanded.
        DEVICE  P16C54
ONE     MACRO
        NOP
        ENDM
        ONE
        MOVLW
        ONE
        END
