; code 5 -- nothing after the main END is read
        NOP
        END
        MOVLW
this line is never read
