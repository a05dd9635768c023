; Operand values on the PIC16C54: number formats, expressions evaluated left
; to right, EQU and SET, and the words DATA, RES and ZERO leave in memory.
        DEVICE  P16C54

; expect 0x08 = 0x14    2+3*4 evaluated left to right: (2 + 3) x 4
; expect 0x09 = 0x0E    2+(3*4)
; expect 0x0A = 0x1F    1Fh
; expect 0x0B = 0x1F    h'1F'
; expect 0x0C = 0x05    101b
; expect 0x0D = 0x0F    17q
; expect 0x0E = 0x41    'A'
; expect 0x0F = 0x7B    123 (decimal)
; expect 0x10 = 0x10    0x80>>3
; expect 0x11 = 0xF0    ~0x0F & 0xFF
; expect 0x12 = 0x11    1<<4|1
; expect 0x13 = 0x01    7%3 ...
; expect 0x14 = 0x06    a SET symbol set again from itself: 3, then 3*2
; expect 0x15 = 0x2A    a DATA word that is the code of MOVLW 0x2A, executed
; expect 0x16 = 0x18    address after a GOTO over RES 4: 0x13 + 1 + 4
; expect 0x17 = 0x20    address of the word after ZERO 3 at 0x1D (its NOPs run through)
; expect 0x18 = 0xAA    0xFF ^ 0x55
; expect 0x19 = 0xFF    -1 as an 8-bit literal
; expect 0x1A = 0x2A    $, the address of its own word
; expect W = 0xFF

V       SET     3
V       SET     V*2
BASE    EQU     0x08

        ORG     0x1FF
        GOTO    START

        ORG     0
START   MOVLW   2+3*4           ; 0x000
        MOVWF   BASE
        MOVLW   2+(3*4)
        MOVWF   BASE+1
        MOVLW   1Fh
        MOVWF   BASE+2
        MOVLW   h'1F'
        MOVWF   BASE+3
        MOVLW   101b
        MOVWF   BASE+4
        MOVLW   17q             ; 0x00A
        MOVWF   BASE+5
        MOVLW   'A'
        MOVWF   BASE+6
        MOVLW   123
        MOVWF   BASE+7
        MOVLW   0x80>>3
        MOVWF   BASE+8
        MOVLW   ~0x0F & 0xFF    ; 0x012
        GOTO    SKIP            ; 0x013: over the reserved words
        RES     4               ; 0x014..0x017, never run
SKIP    MOVWF   BASE+9          ; 0x018
        MOVLW   SKIP
        MOVWF   BASE+14
        MOVLW   1<<4|1
        MOVWF   BASE+10
        ZERO    3               ; 0x01D..0x01F: NOPs
ZEND    MOVLW   7%3             ; 0x020
        MOVWF   BASE+11
        MOVLW   V
        MOVWF   BASE+12
        DATA    0x0C2A          ; 0x024: MOVLW 0x2A
        MOVWF   BASE+13
        MOVLW   ZEND
        MOVWF   BASE+15
        MOVLW   0xFF ^ 0x55
        MOVWF   BASE+16
        MOVLW   $               ; 0x02A
        MOVWF   BASE+18
        MOVLW   -1
        MOVWF   BASE+17
DONE    GOTO    DONE

        END
