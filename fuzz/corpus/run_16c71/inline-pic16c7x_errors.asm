; PIC16C71: lines in error, with their diagnostics and the word as far as
; it was built.
        BCF     STATUS          ; expect 1003
;+ ERROR "Unexpected end of line (operand(s) required)"
        CALL                    ; expect 2000
;+ ERROR "Unexpected end of line (operand(s) required)"
        BSF     ,STATUS,RP0     ; expect 1400 ERROR "Bad operand"
        RETURN  1               ; expect 0008
;+ ERROR "End of line expected, but <1> was found at column 16"
        MOVWF   TRISB,1         ; expect 0086
;+ ERROR "End of line expected, but <1> was found at column 22"
        ADDLW   DATA            ; expect 3E00 ERROR "Illegal use of an opcode in a directive"
        BTFSC   PCL,GOTO        ; expect 1802 ERROR "Cannot use opcode as an operand"
        SUBLW   1/(2-2)         ; expect 3C01 ERROR "Divide by zero detected"
        XORLW   0b101           ; expect 3AFF
;+ ERROR "Illegal digit in decimal number <0b101>"
;+ ERROR "Bad operand"
        END
