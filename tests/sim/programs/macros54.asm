; Macros, a repeat block and a record on the PIC16C54: a record lays out the
; variables, a macro with a LOCAL label adds a constant a number of times, a
; macro calls another, IF selects code inside an expansion, and REPT and IRP
; blocks unroll stores.
        DEVICE  P16C54

; steps 400
; expect 0x08 = 0x0F    ACC: 5 added three times by ADDN
; expect 0x09 = 0x00    the loop counter of ADDN ran down
; expect 0x0A = 0x2A    STORE with a literal (IF taken)
; expect 0x0B = 0x07    STORE with Z: CLRF, then INCF seven times by REPT
; expect 0x0C = 0x11    the IRP block wrote 0x11, 0x22, 0x33
; expect 0x0D = 0x22
; expect 0x0E = 0x33
; expect 0x0F = 0x0F    COPY called through a macro that calls a macro
; expect W = 0x0F

VARS    RECORD AT 0x08 NAMED BASE
ACC     DATA
COUNT   DATA
VALUE   DATA
ZEROED  DATA
TABLE   DATA DUP 3
LAST    DATA
        ENDR

ACC     EQU     VARS$BASE+VARS.ACC
COUNT   EQU     VARS$BASE+VARS.COUNT
VALUE   EQU     VARS$BASE+VARS.VALUE
ZEROED  EQU     VARS$BASE+VARS.ZEROED
TABLE   EQU     VARS$BASE+VARS.TABLE
LAST    EQU     VARS$BASE+VARS.LAST

; Adds the literal &k to &reg &times times, with a loop of its own.
ADDN    MACRO   &reg, &k, &times
        LOCAL   &again
        MOVLW   &times
        MOVWF   COUNT
&again  MOVLW   &k
        ADDWF   &reg, F
        DECFSZ  COUNT, F
        GOTO    &again
        ENDM

; Stores a literal; Z stands for zero, which is stored with CLRF.  (IF
; compares texts over the shorter one's length, so "0" would also match
; "0x2A".)
STORE   MACRO   &reg, &k
        IF      &k = Z
        CLRF    &reg
        ELSE
        MOVLW   &k
        MOVWF   &reg
        ENDIF
        ENDM

MOVE    MACRO   &from, &to
        MOVF    &from, W
        MOVWF   &to
        ENDM

COPY    MACRO   &from, &to
        MOVE    &from, &to
        ENDM

        ORG     0x1FF
        GOTO    START

        ORG     0
START   CLRF    ACC
        ADDN    ACC, 5, 3
        STORE   VALUE, 0x2A
        STORE   ZEROED, Z
        REPT    7
        INCF    ZEROED, F
        ENDM
        MOVLW   TABLE
        MOVWF   FSR
        IRP     &v, 0x11, 0x22, 0x33
        MOVLW   &v
        MOVWF   INDF
        INCF    FSR, F
        ENDM
        COPY    ACC, LAST
DONE    GOTO    DONE

        END
