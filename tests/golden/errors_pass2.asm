; code 5
        INCLUDE "part.inc"
        GOTO    NOWHERE
        MOVLW   GOOD
        CALL    ELSEWHERE
        .OUT2   5
GOOD    EQU     7
        END
