LABEL   NOP
        DEVICE  P16C54
        DEVICE  P16C99
        DEVICE
        PARALLAX XT_OSC
        END
