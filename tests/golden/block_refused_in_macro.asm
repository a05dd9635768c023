; A repeat block header in a macro body that is refused leaves its lines to
; be assembled once; its ENDM is then an error of its own and does not end
; the expansion, which goes on to the macro's ENDM.
        DEVICE  P16C54
HALF    MACRO   &count
        REPT    &count
        NOP
        ENDM
        CLRW
        ENDM
        HALF
        SLEEP
        END
