; PIC17C42 assembled with -Wrange.
        MOVWF   0x1FF           ; expect 01FF
        MOVWF   0x400           ; expect 0100
;+ WARNING "Register 0x400 beyond the file registers (0x0 to 0x3FF); 0x0 is used"
        MOVLB   15              ; expect B80F
        MOVLB   16              ; expect B800
;+ WARNING "Literal 16 does not fit the 4-bit literal field (-8 to 15); 0x0 is used"
; MOVFP's file register has 5 bits (and the bank bits); its peripheral 8.
        MOVFP   0x20, 0x1F      ; expect 7F20
        MOVFP   0x20, 0x11F     ; expect 7F20
        MOVFP   0x20, 0x20      ; expect 6020
;+ WARNING "Register 0x20 does not fit the 5-bit register field; 0x0 is used"
        TABLRD  2, 1, 5         ; expect A905
;+ WARNING "Value 2 does not fit the 1-bit table half field (0 to 1); 0 is used"
; 2K words of program memory; LCALL keeps the low byte of any of them.
        LCALL   0x7FF           ; expect B7FF
        LCALL   0x800           ; expect B700
;+ WARNING "Address 0x800 is beyond program memory (0x0 to 0x7FF)"
        GOTO    0x800           ; expect C800
;+ WARNING "Address 0x800 is beyond program memory (0x0 to 0x7FF)"
        END
