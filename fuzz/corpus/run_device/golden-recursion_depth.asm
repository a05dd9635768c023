; A macro that calls itself is expanded at levels 1 to 8; its call inside the
; eighth expansion is refused and the eight expansions then finish.
        DEVICE  P16C54
DEEP    MACRO   &n
        MOVLW   &n
        DEEP    &n
        ENDM
        DEEP    7
        NOP
        END
