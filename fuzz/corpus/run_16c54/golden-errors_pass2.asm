; code 5 -- pass-2 errors name the file and the listing line
        INCLUDE "part.inc"
        GOTO    NOWHERE
        MOVLW   GOOD
        CALL    ELSEWHERE
        .OUT2   5
GOOD    EQU     7
        END
