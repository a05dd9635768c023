; code 5 -- the error file in pass 1, included files by their own lines
        MOVLW
        INCLUDE "bad.inc"
        INCLUDE "missing.inc"
        ADDWF   12,1,5
        .ERR    "stop here"
        END
