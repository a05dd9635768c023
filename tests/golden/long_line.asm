; code 5 -- a line of more than 97 characters is read in two
        MOVLW   1                                                                                     MOVLW
        END
