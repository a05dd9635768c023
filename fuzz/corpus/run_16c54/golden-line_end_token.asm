; code 5 -- a message that quotes the line end names it
A       EQU     5+
        MOVLW   1+
        END
