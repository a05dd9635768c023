; code 5 -- TITLE, SUBTTL and PAGE: page headers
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
