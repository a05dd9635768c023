; code 0 -- a fatal error ends the run
        PARALLAX XT_OSC
        MOVLW   1
        END
