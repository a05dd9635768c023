; Conditionals work only inside expansions.
        DEVICE  P16C54
        NOP
        IF      x = x
        CLRW
        END
