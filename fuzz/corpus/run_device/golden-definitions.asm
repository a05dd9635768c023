; Definition lines are listed with '+' when stored and '-' when discarded: a
; second definition of a name (in any case), a nested definition, and the
; errors of the MACRO and LOCAL lines.
        DEVICE  P16C54
PAIR    MACRO   &a, &b
        MOVLW   &a
        MOVWF   &b
        ENDM
pair    MACRO   &x
        NOP
        ENDM
DUPS    MACRO   &a, &b, &A
        LOCAL   &a, &t
        LOCAL   &u
        NOP
        ENDM
OUTER   MACRO
INNER   MACRO
        CLRW
        ENDM
        SLEEP
        ENDM
EMPTY   MACRO
        ENDM
        PAIR    1, 2
        EMPTY
        END
