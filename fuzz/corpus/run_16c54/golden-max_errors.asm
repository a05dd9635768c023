; code 5 -- the twelfth error ends the run
        MOVLW   ; 1
        MOVLW   ; 2
        MOVLW   ; 3
        MOVLW   ; 4
        MOVLW   ; 5
        MOVLW   ; 6
        MOVLW   ; 7
        MOVLW   ; 8
        MOVLW   ; 9
        MOVLW   ; 10
        MOVLW   ; 11
        MOVLW   ; 12
        MOVLW   ; 13
        END
