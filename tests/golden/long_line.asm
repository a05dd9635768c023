; code 5
        MOVLW   1                                                                                     MOVLW
        END
