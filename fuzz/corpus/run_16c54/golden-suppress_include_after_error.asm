; code 5 suppress-include -- after an error included lines are listed
        MOVLW
        INCLUDE "shown.inc"
        END
