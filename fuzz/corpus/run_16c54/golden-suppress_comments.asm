; code 5 suppress-comments -- comment and blank lines are left out
; a comment line

        NOP             ; a comment after a statement stays
        MOVLW   1
        END
