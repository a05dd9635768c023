; EXITM inside a true IF of a nested expansion ends only that expansion: the
; caller goes on after its call line with its own IF still open.
        DEVICE  P16C54
INNER   MACRO   &x
        MOVLW   &x
        IF      &x = 1
        EXITM
        ENDIF
        MOVLW   &x+10
        ENDM
OUTER   MACRO   &y
        IF      &y = 2
        INNER   1
        MOVWF   0x08
        ELSE
        INNER   &y
        ENDIF
        SLEEP
        ENDM
        OUTER   2
        OUTER   3
        END
