; After the first error a call is listed with '-' and not expanded.
        DEVICE  P16C54
ONE     MACRO
        NOP
        ENDM
        ONE
        MOVLW
        ONE
        END
