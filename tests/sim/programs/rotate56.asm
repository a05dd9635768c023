; SWAPF, RLF and RRF on the PIC16C56: nibble swaps, rotations through the
; carry, a 16-bit shift and an 8 x 8 shift-and-add multiplication.
        DEVICE  P16C56

; expect 0x08 = 0xC3    SWAPF 0x3C, F
; expect 0x09 = 0x3C    SWAPF of it to W leaves the register alone ...
; expect 0x0A = 0x3C    ... while W gets 0xC3: stored here and swapped back
; expect 0x0B = 0x05    RLF 0x81 twice from C clear: 0x02 (C set), then 0x05
; expect 0x0C = 0x00    C after the second RLF
; expect 0x0D = 0x80    RRF 0x01 twice from C clear: 0x00 (C set), then 0x80
; expect 0x0E = 0x24    0x1234 shifted left by one: 0x2468
; expect 0x0F = 0x68
; expect 0x10 = 0x15    0x5A x 0x3C = 0x1518
; expect 0x11 = 0x18
; expect 0x12 = 0x00    the multiplication's loop counter
; steps 1000

SWAPPED EQU     0x08
KEPT    EQU     0x09
WCOPY   EQU     0x0A
LEFT    EQU     0x0B
LCARRY  EQU     0x0C
RIGHT   EQU     0x0D
HI      EQU     0x0E
LO      EQU     0x0F
PH      EQU     0x10
PL      EQU     0x11
COUNT   EQU     0x12
MCAND   EQU     0x13
MPLIER  EQU     0x14

        ORG     0x3FF
        GOTO    START

        ORG     0
START   MOVLW   0x3C
        MOVWF   SWAPPED
        SWAPF   SWAPPED, F
        MOVWF   KEPT
        SWAPF   KEPT, W
        SWAPF   KEPT, F         ; twice: back to 0x3C
        SWAPF   KEPT, F
        MOVWF   WCOPY
        SWAPF   WCOPY, F        ; 0xC3 swapped back to 0x3C

        MOVLW   0x81
        MOVWF   LEFT
        BCF     STATUS, C
        RLF     LEFT, F         ; 0x02, C set
        RLF     LEFT, F         ; 0x05, C clear
        MOVF    STATUS, W
        ANDLW   1
        MOVWF   LCARRY

        MOVLW   0x01
        MOVWF   RIGHT
        BCF     STATUS, C
        RRF     RIGHT, F        ; 0x00, C set
        RRF     RIGHT, F        ; 0x80, C clear

        MOVLW   0x12
        MOVWF   HI
        MOVLW   0x34
        MOVWF   LO
        BCF     STATUS, C
        RLF     LO, F
        RLF     HI, F

        MOVLW   0x5A
        MOVWF   MCAND
        MOVLW   0x3C
        MOVWF   MPLIER
        CLRF    PH
        CLRF    PL
        MOVLW   8
        MOVWF   COUNT
        MOVF    MCAND, W
MLOOP   RRF     MPLIER, F       ; next multiplier bit to C
        BTFSC   STATUS, C
        ADDWF   PH, F           ; a carry out goes into the shift below
        RRF     PH, F
        RRF     PL, F
        DECFSZ  COUNT, F
        GOTO    MLOOP
DONE    GOTO    DONE

        END
