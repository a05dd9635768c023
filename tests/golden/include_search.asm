; code 5 include-dir lib
        INCLUDE "sub/first.inc"
        INCLUDE "third.inc"
        END
