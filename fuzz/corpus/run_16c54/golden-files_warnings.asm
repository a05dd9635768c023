; code 5 -- warnings only: the object file stays
        DEVICE  P16C54
        NOP
        END
