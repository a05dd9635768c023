; Calls nested two deep show their level in the column after the include
; letter; the caller's body goes on after the inner call; a labelled call
; lists the location counter and passes its label as &0.
        DEVICE  P16C54
LOAD    MACRO   &reg, &value
        MOVLW   &value
        MOVWF   &reg
        ENDM
CLEAR2  MACRO   &first, &second
        CLRF    &first
        LOAD    &second, 0
        CLRF    &second
        ENDM
JUMPER  MACRO
        GOTO    &0
        ENDM
        CLEAR2  0x08, 0x09
BACK:   JUMPER
BACK    NOP
AGAIN   JUMPER
        END
