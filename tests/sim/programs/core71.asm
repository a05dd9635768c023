; The 14-bit encodings on the PIC16C71: a table read with PCLATH into a
; second 256-word block, a DECFSZ loop filling RAM through FSR and INDF,
; INCFSZ, bit tests, rotations and the literal logic instructions.
        DEVICE  P16C71

; expect 0x20 = 0x0A    table at 0x100, entries 0..3 copied to 0x20..0x23
; expect 0x21 = 0x1B
; expect 0x22 = 0x2C
; expect 0x23 = 0x3D
; expect 0x24 = 0x00    the copy loop's counter
; expect 0x25 = 0x04    INCFSZ from 0xFC: four passes
; expect 0x26 = 0xA5    SWAPF 0x5A
; expect 0x27 = 0x4E    RLF 0xA7 from C clear: 0x4E, C set ...
; expect 0x28 = 0x80    ... and RRF 0x00 takes that C in: 0x80
; expect 0x29 = 0x3C    ((0xF0 | 0x0F) & 0x3C) ^ 0x00
; expect 0x2A = 0xC3    0x3C ^ 0xFF
; expect 0x2B = 0x06    bits 1 and 2 set by BTFSS/BTFSC decisions
; expect 0x8C = 0x0A    bank 1 0x8C shows the same RAM as 0x0C
; expect W = 0x06

FIRST   EQU     0x0C
DEST    EQU     0x20
COUNT   EQU     0x24
UP      EQU     0x25
SWAPPED EQU     0x26
LEFT    EQU     0x27
RIGHT   EQU     0x28
LOGIC   EQU     0x29
INVERT  EQU     0x2A
DECIDE  EQU     0x2B

        ORG     0
        GOTO    START
        ORG     4
        RETFIE

START   MOVLW   DEST            ; copy table entries 0..3 to DEST..DEST+3
        MOVWF   FSR
        MOVLW   4
        MOVWF   COUNT
COPY    MOVF    FSR, W
        ADDLW   -DEST           ; the entry number
        CALL    TABLE
        MOVWF   INDF
        INCF    FSR, F
        DECFSZ  COUNT, F
        GOTO    COPY
        MOVF    DEST, W
        MOVWF   FIRST

        CLRF    UP
        MOVLW   0xFC
        MOVWF   COUNT
UPLOOP  INCF    UP, F
        INCFSZ  COUNT, F
        GOTO    UPLOOP

        MOVLW   0x5A
        MOVWF   SWAPPED
        SWAPF   SWAPPED, F

        MOVLW   0xA7
        MOVWF   LEFT
        CLRF    RIGHT
        BCF     STATUS, C
        RLF     LEFT, F
        RRF     RIGHT, F

        MOVLW   0xF0
        IORLW   0x0F
        ANDLW   0x3C
        XORLW   0x00
        MOVWF   LOGIC
        XORLW   0xFF
        MOVWF   INVERT

        CLRF    DECIDE
        BTFSS   LOGIC, 0        ; clear: no skip
        BSF     DECIDE, 1
        BTFSC   LOGIC, 2        ; set: no skip
        BSF     DECIDE, 2
        BTFSC   LOGIC, 0        ; clear: skip
        BSF     DECIDE, 3
        BTFSS   LOGIC, 2        ; set: skip
        BSF     DECIDE, 4
        MOVF    DECIDE, W
DONE    GOTO    DONE

        ORG     0x100
TABLE   MOVWF   UP              ; UP is free until the next block
        MOVLW   TABLE>>8        ; the block of the table
        MOVWF   PCLATH
        MOVF    UP, W
        ADDWF   PCL, F
        RETLW   0x0A
        RETLW   0x1B
        RETLW   0x2C
        RETLW   0x3D

        END
