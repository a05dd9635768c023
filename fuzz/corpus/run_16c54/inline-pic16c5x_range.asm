; PIC16C57 assembled with -Wrange: an operand that does not fit its field is
; warned of, and the word keeps its low bits as without the option.
; File registers: the 5-bit field and the two bank bits above it.
        MOVWF   0x1F            ; expect 003F
        MOVWF   0x7F            ; expect 003F
        MOVWF   0x80            ; expect 0020
;+ WARNING "Register 0x80 beyond the file registers (0x0 to 0x7F); 0x0 is used"
        MOVWF   -1              ; expect 003F
;+ WARNING "Register 0xFFFF beyond the file registers (0x0 to 0x7F); 0x1F is used"
        TRIS    6               ; expect 0006
        TRIS    8               ; expect 0000
;+ WARNING "Register 0x8 does not fit the 3-bit register field; 0x0 is used"
; Bit numbers and the destination.
        BSF     0x08, 7         ; expect 05E8
        BSF     0x08, 8         ; expect 0508
;+ WARNING "Bit number 8 does not fit the bit field (0 to 7); 0 is used"
        BCF     0x08, -1        ; expect 04E8
;+ WARNING "Bit number -1 does not fit the bit field (0 to 7); 7 is used"
        ANDWF   0x0C, 1         ; expect 016C
        ANDWF   0x0C, 2         ; expect 014C
;+ WARNING "Value 2 does not fit the 1-bit destination field (0 to 1); 0 is used"
; Literals: -128 to 255.
        MOVLW   255             ; expect 0CFF
        MOVLW   -128            ; expect 0C80
        MOVLW   256             ; expect 0C00
;+ WARNING "Literal 256 does not fit the 8-bit literal field (-128 to 255); 0x0 is used"
        RETLW   -129            ; expect 087F
;+ WARNING "Literal -129 does not fit the 8-bit literal field (-128 to 255); 0x7F is used"
; Jumps: within the 2K words of program memory; a CALL reaches only the
; first half of each 512-word page.
        GOTO    0x7FF           ; expect 0BFF
        GOTO    0x800           ; expect 0A00
;+ WARNING "Address 0x800 is beyond program memory (0x0 to 0x7FF)"
        CALL    0x0FF           ; expect 09FF
        CALL    0x2FF           ; expect 09FF
        CALL    0x100           ; expect 0900
;+ WARNING "Call target 0x100 is not in the first 256 words of its page; 0x0 is used"
        CALL    0x300           ; expect 0900
;+ WARNING "Call target 0x300 is not in the first 256 words of its page; 0x0 is used"
; A statement that referred forward is checked once, in pass 2, where its
; value is known.
        BSF     LATE, 9         ; expect 0528 f
;+ WARNING, Pass 2 "Bit number 9 does not fit the bit field (0 to 7); 1 is used"
        CALL    FARSUB          ; expect 0900 f
;+ WARNING, Pass 2 "Call target 0x500 is not in the first 256 words of its page; 0x0 is used"
LATE    EQU     0x08            ; expect 0008
FARSUB  EQU     0x500           ; expect 0500
        END
