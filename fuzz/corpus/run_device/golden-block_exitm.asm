; An EXITM inside a repeat block of a macro body closes the block there and
; ends the expansion: the block's lines before it are replayed, the rest of
; the body is not read.  A REPT inside a block is refused.
        DEVICE  P16C54
STOP    MACRO   &n
        REPT    2
        NOP
        IF      &n = 1
        EXITM
        ENDIF
        CLRW
        ENDM
        SLEEP
        ENDM
        STOP    1
        STOP    2
        REPT    2
        REPT    3
        NOP
        ENDM
        ENDM
        END
