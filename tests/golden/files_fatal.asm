; code 0
        PARALLAX XT_OSC
        MOVLW   1
        END
