; Subroutines on the PIC16C55: CALL and RETLW through both levels of the
; 12-bit core's stack, a subroutine called in a loop, and PORTC.
        DEVICE  P16C55

; expect 0x07 = 0x5A    PORTC, all outputs, written through its name
; expect 0x08 = 0x11    RETLW value of the inner subroutine (second level)
; expect 0x09 = 0x22    RETLW value of the outer one (first level)
; expect 0x0A = 0x03    order marks: after the inner call returned ...
; expect 0x0B = 0x05    ... the last thing the main line did
; expect 0x0C = 0x05    a subroutine called five times from a loop
; expect 0x0D = 0x00    its loop counter
; expect 0x0E = 0x44    a CALL as the last word before the subroutine it calls
; expect W = 0x05

INNERV  EQU     0x08
OUTERV  EQU     0x09
MARK1   EQU     0x0A
MARK2   EQU     0x0B
CALLS   EQU     0x0C
LOOPS   EQU     0x0D
NEXTV   EQU     0x0E

        ORG     0x1FF           ; the reset vector is the last word
        GOTO    START

        ORG     0
START   MOVLW   0
        TRIS    PORTC
        MOVLW   0x5A
        MOVWF   PORTC
        CLRF    MARK1
        CLRF    MARK2
        CALL    OUTER
        MOVWF   OUTERV
        MOVLW   5
        MOVWF   MARK2

        CLRF    CALLS
        MOVLW   5
        MOVWF   LOOPS
AGAIN   CALL    COUNTIT
        DECFSZ  LOOPS, F
        GOTO    AGAIN

        CALL    NEXT
        MOVWF   NEXTV
        MOVLW   5
DONE    GOTO    DONE

OUTER   MOVLW   1
        MOVWF   MARK1
        CALL    INNER           ; second stack level
        MOVWF   INNERV
        MOVLW   3
        MOVWF   MARK1
        RETLW   0x22

INNER   MOVLW   2
        MOVWF   MARK1
        RETLW   0x11

COUNTIT INCF    CALLS, F
        RETLW   0

        CALL    NEXT            ; never runs: keeps NEXT right after a CALL
NEXT    RETLW   0x44

        END
