; code 5 suppress-comments
; a comment line

        NOP             ; a comment after a statement stays
        MOVLW   1
        END
