; code 5
        TITLE   "Blinker"
        SUBTTL  "Port setup"
        MOVLW   1
        PAGE
        MOVWF   PORTB
        TITLE
        SUBTTL  "Main loop"
        PAGE
        NOP
        END
