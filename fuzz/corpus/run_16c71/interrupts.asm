        ORG     0
        GOTO    MAIN
        ORG     4
        RETFIE
MAIN    BSF     STATUS, RP0
        MOVLW   0x02
        MOVWF   ADCON1
        BCF     STATUS, RP0
        ADDLW   1
        SUBLW   2
        RETURN
        END
