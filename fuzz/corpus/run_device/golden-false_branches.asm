; A false branch is skipped whole: nested IFs, a macro call (listed with '-'
; and not expanded) and an EXITM; assembly resumes after its ENDIF or ELSE.
; Its lines are not substituted and draw no diagnostic.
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
FAR     MACRO   &far
        IF      &far = 1
        GOTO    &0
        GOTO    &nothing
        ENDIF
        RETLW   2
        ENDM
        PICK    yes, 9
        PICK    no, 10
        FAR     0
        END
