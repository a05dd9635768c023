        DEVICE  P16C56
        DEVICE  P16C57
        PARALLAX LP_OSC,,RC_OSC
        END
