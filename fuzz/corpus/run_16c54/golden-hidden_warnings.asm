; code 5 suppress-include -- warnings of hidden lines are reported with their own lines
        INCLUDE "warn.inc"
        NOP
        END
