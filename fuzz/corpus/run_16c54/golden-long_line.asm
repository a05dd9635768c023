; code 5 -- a physical line is one line, of which 99 characters are kept
; cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc GOTO 0
        NOP             ; a line of 98 characters and its line end................................
        MOVLW   1 ; a line of 99 characters........................................................
        MOVLW   1                                                                                    MOVLW 2
        NOP                                                                                                                        ; a comment after blanks past the 99th character
        NOP             ; trailing blanks past the 99th character                                                                 
        MOVLW
        END
