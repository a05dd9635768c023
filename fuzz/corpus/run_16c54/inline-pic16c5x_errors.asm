; PIC16C54: lines in error, each with the diagnostics it raises and the
; word as far as it was built (fields never filled count as 0 bits).
; A run with errors never reaches pass 2, so forward references stay as
; pass 1 listed them.

; Missing operands.
        MOVLW                   ; expect 0C00
;+ ERROR "Unexpected end of line (operand(s) required)"
        GOTO                    ; expect 0A00
;+ ERROR "Unexpected end of line (operand(s) required)"
        ADDWF   12              ; expect 01CC
;+ ERROR "Unexpected end of line (operand(s) required)"
        ADDWF   12,             ; expect 01CC
;+ ERROR "Unexpected end of line (operand(s) required)"
        BSF     STATUS          ; expect 0503
;+ ERROR "Unexpected end of line (operand(s) required)"
        MOVLW   -               ; expect 0C00
;+ ERROR "Unexpected end of line (operand(s) required)"

; A comma first, a string, ')' or an unknown token where an operand starts.
        MOVLW   ,5              ; expect 0C00 ERROR "Bad operand"
        ADDWF   ,12,1           ; expect 01C0 ERROR "Bad operand"
        MOVLW   "A"             ; expect 0C00 ERROR "Bad operand"
        ADDWF   12,"A"          ; expect 01CC ERROR "Bad operand"
        MOVLW   )               ; expect 0C00 ERROR "Bad operand"
        MOVLW   ?               ; expect 0C00 ERROR "Bad operand"
        MOVLW   #X              ; expect 0C00 ERROR "Bad operand"

; Text after the last operand: the word is still complete.
        NOP     5               ; expect 0000
;+ ERROR "End of line expected, but <5> was found at column 16"
        CLRW    STATUS          ; expect 0040
;+ ERROR "End of line expected, but <STATUS> was found at column 16"
        GOTO    5,6             ; expect 0A05
;+ ERROR "End of line expected, but <6> was found at column 18"
        ADDWF   12,1,5          ; expect 01EC
;+ ERROR "End of line expected, but <5> was found at column 21"
        TRIS    6,,7            ; expect 0006
;+ ERROR "End of line expected, but <,> was found at column 18"

; A directive or a mnemonic where an operand belongs.
        MOVLW   ORG             ; expect 0C00 ERROR "Illegal use of an opcode in a directive"
        GOTO    1+include       ; expect 0A00 ERROR "Illegal use of an opcode in a directive"
        MOVLW   NOP             ; expect 0C00 ERROR "Cannot use opcode as an operand"
        ADDWF   12,END          ; expect 01CC ERROR "Cannot use opcode as an operand"
        BSF     STATUS,movlw    ; expect 0503 ERROR "Cannot use opcode as an operand"

; Expression errors: the value computed up to the error is used.
        MOVLW   +1              ; expect 0C00
;+ ERROR "Adjacent operators not allowed: + at column 16"
        MOVLW   1**2            ; expect 0C01
;+ ERROR "Adjacent operators not allowed: * at column 18"
        MOVLW   1 2             ; expect 0C01
;+ ERROR "Missing operator prior to symbol <2> at column 18"
        MOVLW   1(2)            ; expect 0C01
;+ ERROR "Missing operator prior to symbol <(> at column 17"
        ADDWF   12,1 2          ; expect 01EC
;+ ERROR "Missing operator prior to symbol <2> at column 21"
        MOVLW   (1              ; expect 0C01 ERROR "Missing closing parenthesis at column 32"
        MOVLW   ((1)+2          ; expect 0C03 ERROR "Missing closing parenthesis at column 32"
        MOVLW   1)              ; expect 0C01 ERROR "Extra closing parenthesis at column 17"
        MOVLW   1+              ; expect 0C01 ERROR "Operand required prior to <;> at column 32"
        MOVLW   ()              ; expect 0C00 ERROR "Operand required prior to <)> at column 17"
        MOVLW   (1+)            ; expect 0C01 ERROR "Operand required prior to <)> at column 19"
        ADDWF   1+,1            ; expect 01E1 ERROR "Operand required prior to <1> at column 19"
        MOVLW   1+"AB"          ; expect 0C01 ERROR "Invalid symbol <AB> at column 18"
        MOVLW   1+?             ; expect 0C01 ERROR "Invalid symbol <> at column 18"
        MOVLW   5/0             ; expect 0C01 ERROR "Divide by zero detected"
        MOVLW   5/(             ; expect 0C01 ERROR "Missing closing parenthesis at column 32"
        MOVLW   5%()            ; expect 0C01 ERROR "Operand required prior to <)> at column 19"
        MOVLW   5%0             ; expect 0C01 ERROR "Divide by zero detected"
        ADDWF   1/0,1           ; expect 01E1 ERROR "Divide by zero detected"

; Number format errors: the number's message, then the operand's.
        MOVLW   12d             ; expect 0CFF
;+ ERROR "Illegal digit in decimal number <12d>"
;+ ERROR "Bad operand"
        MOVLW   5$3             ; expect 0CFF
;+ ERROR "Illegal digit in decimal number <5$3>"
;+ ERROR "Bad operand"
        MOVLW   #12d            ; expect 0CFF
;+ ERROR "Illegal digit in decimal number <#12d>"
;+ ERROR "Bad operand"
        MOVLW   0x1q            ; expect 0CFF
;+ ERROR "Illegal digit in hex number <0x1q>"
;+ ERROR "Bad operand"
        MOVLW   h'1G'           ; expect 0CFF
;+ ERROR "Illegal digit in hex number <h'1G'>"
;+ ERROR "Bad operand"
        MOVLW   19o             ; expect 0CFF
;+ ERROR "Illegal digit in octal number <19o>"
;+ ERROR "Bad operand"
        MOVLW   2b              ; expect 0CFF
;+ ERROR "Illegal digit in binary number <2b>"
;+ ERROR "Bad operand"
        MOVLW   'AB'            ; expect 0CFF
;+ ERROR "Illegal character format in <'AB'>"
;+ ERROR "Bad operand"
        MOVLW   1'5'            ; expect 0CFF
;+ ERROR "Unrecognized number format in <1'5'>"
;+ ERROR "Bad operand"
        MOVLW   2+12d           ; expect 0C01
;+ ERROR "Illegal digit in decimal number <12d>"
;+ ERROR "Bad operand"

; Forward references are not judged in pass 1: the provisional word is
; built from the value known so far.
        GOTO    NOWHERE         ; expect 0A00 f
        MOVLW   5+NOWHERE       ; expect 0C05 f
        ADDWF   NOWHERE,1       ; expect 01E0 f

; Labels.
LOOP    NOP                     ; expect 0000
LOOP    NOP                     ; expect 0000 ERROR "Duplicate Label"
STATUS  NOP                     ; expect 0000 ERROR "Duplicate Label"
LAB1    FOO     5               ; ERROR "Invalid Opcode, Directive, or Expression"
        GOTO    LAB1            ; expect 0A3A

; Statements that are no statement.
        5+3                     ; ERROR "Syntax error"
        EQU     5               ; ERROR "Syntax error"
LAB2    PAGE                    ; ERROR "Syntax error"
        ENDM                    ; ERROR "<ENDM> is a reserved keyword"
        DEVICE  P16C54          ; WARNING "Device already defined; directive ignored"

; Data words.
        DATA                    ; expect 0000
;+ ERROR "Unexpected end of line (operand(s) required)"
        DATA    1,2             ; expect 0001
;+ ERROR "End of line expected, but <2> was found at column 18"
        DATA    12d             ; expect FFFF
;+ ERROR "Illegal digit in decimal number <12d>"
;+ ERROR "Bad operand"
        DATA    NOWHERE         ; expect 0000 f
; A string is a whole operand; what follows it is reported as after any.
        DATA    "AB", 3         ; expect 0041 0042
;+ ERROR "End of line expected, but <3> was found at column 22"
        DATA    1+"AB"          ; expect 0001 ERROR "Invalid symbol <AB> at column 18"
        DATA    5 "CD"          ; expect 0005 ERROR "Invalid symbol <CD> at column 18"
        DATA    "EF"+1          ; expect 0045 0046
;+ ERROR "End of line expected, but <+> was found at column 20"

; Values that must be known at once.
BADK    EQU     NOWHERE         ; expect 0000 f ERROR "Expression Error - Bad Label/Symbol"
BADK2   EQU     12d             ; expect FFFF
;+ ERROR "Illegal digit in decimal number <12d>"
;+ ERROR "Bad operand"
K       EQU     1               ; expect 0001
K       EQU     2               ; expect 0002 ERROR "Duplicate Label"
K       SET     3               ; expect 0003 ERROR "Labels and constants can't be redefined"
        ORG     10, 20          ; ERROR "End of line expected, but <20> was found at column 20"
        END
