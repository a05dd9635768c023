; code 18 -- PARALLAX options: the fuses as far as they were read
        PARALLAX XT_OSC,,WDT_ON
        PARALLAX WDT_ON,WDT
        PARALLAX 5
        END
