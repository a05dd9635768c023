; code 0 -- a fatal error ends the run at the line that raised it
        PARALLAX XT_OSC
        MOVLW   1
        END
