; A false branch is skipped whole: nested IFs, a macro call (listed with '-'
; and not expanded) and an EXITM; assembly resumes after its ENDIF or ELSE.
        DEVICE  P16C54
CALLED  MACRO
        NOP
        ENDM
PICK    MACRO   &a, &b
        IF      &a = yes
        MOVLW   1
        ELSE
        IF      &b = yes
        MOVLW   2
        ELSE
        MOVLW   3
        ENDIF
        CALLED
        EXITM
        ENDIF
        IF      &b <= 5
        MOVLW   4
        ENDIF
        CLRW
        ENDM
        PICK    yes, 9
        PICK    no, 10
        END
