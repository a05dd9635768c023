; PIC16C71 assembled with -Wrange.  The 7-bit register field takes the two
; bank bits above it, as addresses of banks 1 to 3 are written.
        MOVWF   0x85            ; expect 0085
        MOVWF   0x1FF           ; expect 00FF
        MOVWF   0x200           ; expect 0080
;+ WARNING "Register 0x200 beyond the file registers (0x0 to 0x1FF); 0x0 is used"
        BSF     0x08, 8         ; expect 1408
;+ WARNING "Bit number 8 does not fit the bit field (0 to 7); 0 is used"
        RETLW   300             ; expect 342C
;+ WARNING "Literal 300 does not fit the 8-bit literal field (-128 to 255); 0x2C is used"
        ADDLW   -128            ; expect 3E80
        MOVF    0x20, 2         ; expect 0820
;+ WARNING "Value 2 does not fit the 1-bit destination field (0 to 1); 0 is used"
; 1K words of program memory.
        GOTO    0x3FF           ; expect 2BFF
        GOTO    0x400           ; expect 2C00
;+ WARNING "Address 0x400 is beyond program memory (0x0 to 0x3FF)"
        CALL    0x7FF           ; expect 27FF
;+ WARNING "Address 0x7FF is beyond program memory (0x0 to 0x3FF)"
        END
