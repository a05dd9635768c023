; every directive of open source, once
        TITLE   "directives"
        SUBTTL  "sub ""quoted"" title"
        VERBOSE
BASE    EQU     0x10
COUNT   SET     3
COUNT   SET     COUNT + 1
        ORG     BASE
FIRST   DATA    1, "AB"
        DATA    LATER - FIRST
        RES     2
        ZERO    3
        .OUT    "message"
        .OUT1
        .OUT2   "in pass 2"
        PAGE
LATER   MOVLW   LATER & 0xFF
        GOTO    $+1
        REPT    2
        NOP
        ENDM
        .ERR    "user error"
        END
