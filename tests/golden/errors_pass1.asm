; code 5
        MOVLW
        INCLUDE "bad.inc"
        INCLUDE "missing.inc"
        ADDWF   12,1,5
        .ERR    "stop here"
        END
