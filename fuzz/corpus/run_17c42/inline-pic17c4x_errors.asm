; PIC17C42: lines in error, with their diagnostics and the word as far as
; it was built.
        TABLRD  1               ; expect AA00
;+ ERROR "Unexpected end of line (operand(s) required)"
        TABLRD  1,1             ; expect AB00
;+ ERROR "Unexpected end of line (operand(s) required)"
        MOVFP   0x20            ; expect 6020
;+ ERROR "Unexpected end of line (operand(s) required)"
        MOVPF   ,1,2            ; expect 4000 ERROR "Bad operand"
        TLRD    1,2,3           ; expect A202
;+ ERROR "End of line expected, but <3> was found at column 20"
        NOP     ,               ; expect 0000
;+ ERROR "End of line expected, but <,> was found at column 16"
        TABLWT  END,0,1         ; expect AC00 ERROR "Illegal use of an opcode in a directive"
        TABLWT  1,0,END         ; expect AE00 ERROR "Cannot use opcode as an operand"
        TLWT    1,MOVLB         ; expect A600 ERROR "Cannot use opcode as an operand"
        MOVLB   'AB'            ; expect B80F
;+ ERROR "Illegal character format in <'AB'>"
;+ ERROR "Bad operand"
        CALL    (0x1000         ; expect F000 ERROR "Missing closing parenthesis at column 32"
        DEVICE  P17C42          ; WARNING "Device already defined; directive ignored"
        END
