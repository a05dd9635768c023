; code 5 suppress-include -- warnings of hidden lines wait for the next listed line
        INCLUDE "warn.inc"
        NOP
        END
