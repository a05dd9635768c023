; options force-macro-expansion
; Actual parameters: adjacent commas, angle brackets, an empty one, a missing
; '>', too many, a reference to nothing, &0 with and without a call label
; (written with and without its colon).
        DEVICE  P16C54
TWO     MACRO   &a, &b
        RETLW   &a
        RETLW   &b
        ENDM
THREE   MACRO   &a, &b, &c
        DATA    "&a &b &c "
        ENDM
BACK    MACRO
        GOTO    &0
        ENDM
ODD     MACRO   &v
        MOVLW   &v+&undefined
        ENDM
        TWO     1,,3
        THREE   <a,b> , c
        TWO     <1
        TWO     5, 6, 7, 8
START   BACK
AGAIN:  BACK
        BACK
        ODD     9
        END
