; Counting loops with DECFSZ and INCFSZ on the PIC16C54.
        DEVICE  P16C54

; expect 0x08 = 0x37    1 + 2 + ... + 10, counted down with DECFSZ
; expect 0x09 = 0x00    the DECFSZ counter ends at zero
; expect 0x0A = 0x10    INCFSZ from 0xF0 runs the body 16 times
; expect 0x0B = 0x00    and leaves its counter at zero
; expect 0x0C = 0x0F    3 x 5 passes of nested loops
; expect 0x0F = 0x2A    7 x 6 by repeated addition
; expect 0x10 = 0x00    DECFSZ from 0 makes 256 passes: a 16-bit count of 0x0100
; expect 0x11 = 0x01
; expect 0x12 = 0x00    and leaves its counter at zero
; steps 3000

SUM     EQU     0x08
COUNT   EQU     0x09
PASSES  EQU     0x0A
UP      EQU     0x0B
NESTED  EQU     0x0C
OUTER   EQU     0x0D
INNER   EQU     0x0E
PROD    EQU     0x0F
PLOW    EQU     0x10
PHIGH   EQU     0x11
WCOUNT  EQU     0x12

        ORG     0x1FF
        GOTO    START

        ORG     0
START   CLRF    SUM
        MOVLW   10
        MOVWF   COUNT
SUMUP   MOVF    COUNT, W
        ADDWF   SUM, F
        DECFSZ  COUNT, F
        GOTO    SUMUP

        CLRF    PASSES
        MOVLW   0xF0
        MOVWF   UP
COUNTUP INCF    PASSES, F
        INCFSZ  UP, F
        GOTO    COUNTUP

        CLRF    NESTED
        MOVLW   3
        MOVWF   OUTER
OLOOP   MOVLW   5
        MOVWF   INNER
ILOOP   INCF    NESTED, F
        DECFSZ  INNER, F
        GOTO    ILOOP
        DECFSZ  OUTER, F
        GOTO    OLOOP

        CLRF    PROD
        MOVLW   6
        MOVWF   COUNT
        MOVLW   7
MLOOP   ADDWF   PROD, F
        DECFSZ  COUNT, F
        GOTO    MLOOP

        CLRF    PLOW            ; a counter that starts at 0 makes 256 passes
        CLRF    PHIGH
        CLRF    WCOUNT
WLOOP   INCF    PLOW, F
        BTFSC   STATUS, Z
        INCF    PHIGH, F
        DECFSZ  WCOUNT, F
        GOTO    WLOOP

DONE    GOTO    DONE

        END
