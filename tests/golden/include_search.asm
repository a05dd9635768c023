; code 5 include-dir lib -- INCLUDE looks beside the including file, then in -I
        INCLUDE "sub/first.inc"
        INCLUDE "third.inc"
        END
