; A repeat block header in a macro body that is refused still collects its
; lines up to its ENDM and produces nothing; that ENDM does not end the
; expansion, which goes on to the macro's ENDM.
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
