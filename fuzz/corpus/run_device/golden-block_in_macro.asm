; Repeat blocks inside a macro body: their lines are collected with the
; macro's parameters substituted, the block is replayed, and the body goes
; on after the block's ENDM.  A macro call in the block expands at each
; repetition; a block in a false branch is skipped with the branch.
        DEVICE  P16C54
LOADW   MACRO   &v
        MOVLW   &v
        ENDM
FILL    MACRO   &value, &times
        IRP     &reg, 0x08, 0x09
        LOADW   &value
        MOVWF   &reg
        ENDM
        IF      &times = 0
        REPT    5
        NOP
        ENDM
        ENDIF
        REPT    &times
        CLRW
        ENDM
        SLEEP
        ENDM
        FILL    7, 2
        FILL    6, 0
        END
