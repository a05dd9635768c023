; PARALLAX: the last one gives the configuration record of the object file
        DEVICE  P16C57
        PARALLAX HS_OSC
        MOVLW   0x0D
        PARALLAX rc_osc,RC_OSC,xt_osc,
        PARALLAX XT_OSC,WDT_ON,PROTECT_ON
        END
