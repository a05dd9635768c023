; Subroutines on the PIC16C71: CALL and RETURN nested four deep on the
; 14-bit core's eight-level stack, RETLW, the literal arithmetic ADDLW and
; SUBLW with their flags, and a bank 1 register reached through RP0.
        DEVICE  P16C71

; expect 0x0C = 0x04    depth reached by the nested calls
; expect 0x0D = 0x31    the returns in order 4, 3, 2, 1: ((4 x 2 + 3) x 2 + 2) x 2 + 1
; expect 0x0E = 0x39    RETLW value, then ADDLW 0x10
; expect 0x0F = 0xFE    SUBLW: 0x03 - 0x05
; expect 0x10 = 0x00    borrow: C clear; the low nibble borrows too: DC clear
; expect 0x11 = 0x00    ADDLW 0x01 to 0xFF
; expect 0x12 = 0x07    C, DC and Z
; expect 0x86 = 0x0F    TRISB, written in bank 1
; expect W = 0x07

DEPTH   EQU     0x0C
TRACE   EQU     0x0D
VALUE   EQU     0x0E
DIFF    EQU     0x0F
FLAGS1  EQU     0x10
SUM     EQU     0x11
FLAGS2  EQU     0x12

        ORG     0
        GOTO    START
        ORG     4
        RETFIE

START   CLRF    DEPTH
        CLRF    TRACE
        CALL    LEVEL1
        CALL    GETVAL
        ADDLW   0x10
        MOVWF   VALUE

        MOVLW   0x05            ; SUBLW is k - W
        SUBLW   0x03
        MOVWF   DIFF
        MOVF    STATUS, W
        ANDLW   0x07
        MOVWF   FLAGS1

        MOVLW   0xFF
        ADDLW   0x01
        MOVWF   SUM
        MOVF    STATUS, W
        ANDLW   0x07
        MOVWF   FLAGS2

        BSF     STATUS, RP0     ; bank 1
        MOVLW   0x0F
        MOVWF   TRISB
        BCF     STATUS, RP0     ; bank 0
        MOVF    FLAGS2, W
DONE    GOTO    DONE

; Each level counts itself, calls the next, and on the way back appends
; its number to TRACE (TRACE = TRACE * 2 + level).
LEVEL1  INCF    DEPTH, F
        CALL    LEVEL2
        MOVLW   1
        GOTO    MARK
LEVEL2  INCF    DEPTH, F
        CALL    LEVEL3
        MOVLW   2
        GOTO    MARK
LEVEL3  INCF    DEPTH, F
        CALL    LEVEL4
        MOVLW   3
        GOTO    MARK
LEVEL4  INCF    DEPTH, F
        MOVLW   4
MARK    BCF     STATUS, C
        RLF     TRACE, F
        ADDWF   TRACE, F
        RETURN

GETVAL  RETLW   0x29

        END
