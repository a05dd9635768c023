; An eighth IF level met while a false branch is skipped ends the run; the
; error is reported with the next listed line.
        DEVICE  P16C54
DEEP    MACRO
        IF      a = b
        IF      a = a
        IF      a = a
        IF      a = a
        IF      a = a
        IF      a = a
        IF      a = a
        IF      a = a
        NOP
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        ENDIF
        CLRW
        ENDM
        DEEP
        END
