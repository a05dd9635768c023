; PIC16C54: names that pass 2 still cannot resolve.  Pass 1 is silent about
; them; pass 2 reports each with its listing line number and writes no word.
; The listing numbers run one behind the source lines from the next line on,
; which pass 1 does not list.
        .OUT2   "shown in pass 2"
        GOTO    NOWHERE         ; expect 0A00 f
;+ ERROR, Pass 2 "Expression Error - Bad Label/Symbol"
        ADDWF   12,MISSING      ; expect 01CC f
;+ ERROR, Pass 2 "Expression Error - Bad Label/Symbol"
        BSF     UNDEF,3         ; expect 0560 f
;+ ERROR, Pass 2 "Expression Error - Bad Label/Symbol"
        DATA    UNKNOWN         ; expect 0000 f
;+ ERROR, Pass 2 "Expression Error - Bad Label/Symbol"
; Resolved ones are still filled in.
        MOVLW   KNOWN           ; expect 0C05 f
        GOTO    $+UNKNOWN       ; expect 0A05 f
;+ ERROR, Pass 2 "Expression Error - Bad Label/Symbol"
LAB     GOTO    LAB+NOWHERE     ; expect 0A06 f
;+ ERROR, Pass 2 "Expression Error - Bad Label/Symbol"
; Text after the operands of a statement that referred forward: no word.
        GOTO    KNOWN, 5        ; expect 0A00 f
;+ ERROR, Pass 2 "End of line expected, but <5> was found at column 23"
        CLRF    KNOWN, 1        ; expect 0060 f
;+ ERROR, Pass 2 "End of line expected, but <1> was found at column 23"
        ADDWF   0x0C, KNOWN, 1  ; expect 01CC f
;+ ERROR, Pass 2 "End of line expected, but <1> was found at column 29"
KNOWN   EQU     5
        END
