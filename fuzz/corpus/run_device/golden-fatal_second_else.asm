; A second ELSE at the same level, met while the first one's branch is
; skipped, ends the run.
        DEVICE  P16C54
TWICE   MACRO
        IF      1 = 1
        NOP
        ELSE
        CLRW
        ELSE
        SLEEP
        ENDIF
        ENDM
        TWICE
        END
