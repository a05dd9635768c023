; Addition and subtraction on the PIC16C54, with the C, DC and Z flags each
; result leaves (STATUS & 7 saved after every operation).
        DEVICE  P16C54

; expect 0x08 = 0x2A    0x1F + 0x0B
; expect 0x09 = 0x02    DC: 0xF + 0xB carries out of the low nibble
; expect 0x0A = 0x00    0xF0 + 0x10
; expect 0x0B = 0x05    C and Z
; expect 0x0C = 0x10    0x88 + 0x88
; expect 0x0D = 0x03    C and DC
; expect 0x0E = 0x20    0x30 - 0x10
; expect 0x0F = 0x03    no borrow: C and DC set
; expect 0x10 = 0xF0    0x10 - 0x20
; expect 0x11 = 0x02    borrow: C clear, DC set
; expect 0x12 = 0x1F    0x20 - 0x01
; expect 0x13 = 0x01    borrow from the high nibble: DC clear
; expect 0x14 = 0x00    0x45 - 0x45
; expect 0x15 = 0x07
; expect 0x16 = 0x04    DECF to zero sets Z and leaves C, DC clear
; expect 0x17 = 0x00    0x01FF + 0x0001, low byte
; expect 0x18 = 0x02    high byte, after the carry was added
; expect 0x19 = 0xC3    COMF 0x3C
; expect 0x1A = 0x07    XORWF of equal values sets Z; C and DC stay from 0xFF + 1
; expect W = 0x07

SUM1    EQU     0x08
FLAGS1  EQU     0x09
SUM2    EQU     0x0A
FLAGS2  EQU     0x0B
SUM3    EQU     0x0C
FLAGS3  EQU     0x0D
DIFF1   EQU     0x0E
FLAGS4  EQU     0x0F
DIFF2   EQU     0x10
FLAGS5  EQU     0x11
DIFF3   EQU     0x12
FLAGS6  EQU     0x13
DIFF4   EQU     0x14
FLAGS7  EQU     0x15
FLAGS8  EQU     0x16
LOW     EQU     0x17
HIGH    EQU     0x18
COMP    EQU     0x19
FLAGS9  EQU     0x1A

        ORG     0x1FF
        GOTO    START

        ORG     0
START   MOVLW   0x1F
        MOVWF   SUM1
        MOVLW   0x0B
        ADDWF   SUM1, F
        MOVF    STATUS, W
        ANDLW   0x07
        MOVWF   FLAGS1

        MOVLW   0xF0
        MOVWF   SUM2
        MOVLW   0x10
        ADDWF   SUM2, F
        MOVF    STATUS, W
        ANDLW   7
        MOVWF   FLAGS2

        MOVLW   0x88
        MOVWF   SUM3
        ADDWF   SUM3, F         ; W still holds 0x88
        MOVF    STATUS, W
        ANDLW   7
        MOVWF   FLAGS3

        MOVLW   0x30            ; SUBWF is f - W
        MOVWF   DIFF1
        MOVLW   0x10
        SUBWF   DIFF1, F
        MOVF    STATUS, W
        ANDLW   7
        MOVWF   FLAGS4

        MOVLW   0x10
        MOVWF   DIFF2
        MOVLW   0x20
        SUBWF   DIFF2, F
        MOVF    STATUS, W
        ANDLW   7
        MOVWF   FLAGS5

        MOVLW   0x20
        MOVWF   DIFF3
        MOVLW   1
        SUBWF   DIFF3, F
        MOVF    STATUS, W
        ANDLW   7
        MOVWF   FLAGS6

        MOVLW   0x45
        MOVWF   DIFF4
        SUBWF   DIFF4, F
        MOVF    STATUS, W
        ANDLW   7
        MOVWF   FLAGS7

        BCF     STATUS, C
        BCF     STATUS, DC
        MOVLW   1
        MOVWF   FLAGS8
        DECF    FLAGS8, F       ; 1 - 1: Z
        MOVF    STATUS, W
        ANDLW   7
        MOVWF   FLAGS8

        MOVLW   0xFF            ; 16 bits: 0x01FF + 1
        MOVWF   LOW
        MOVLW   0x01
        MOVWF   HIGH
        MOVLW   1
        ADDWF   LOW, F
        BTFSC   STATUS, C
        INCF    HIGH, F

        MOVLW   0x3C
        MOVWF   COMP
        COMF    COMP, F

        MOVLW   0x5A
        MOVWF   FLAGS9
        XORWF   FLAGS9, F
        MOVF    STATUS, W
        ANDLW   7
        MOVWF   FLAGS9

DONE    GOTO    DONE

        END
