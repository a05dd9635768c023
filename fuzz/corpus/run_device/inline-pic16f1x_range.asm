; PIC16F1823 assembled with -Wrange: the enhanced mid-range core's own
; operands in picmac's syntax.  BRA counts from the next word, back and
; forward (completed in pass 2); ADDFSR and the indexed MOVIW take a signed
; offset; MOVIW and MOVWI name the pointer and its step by number.
HERE    BRA     HERE            ; expect 33FF
        BRA     NEXT            ; expect 3205 f
        BRA     HERE+260        ; expect 3301
;+ WARNING "Branch of 257 words does not fit the 9-bit offset field (-256 to 255); 0x101 is used"
        ADDFSR  1, -32          ; expect 3160
        ADDFSR  0, 32           ; expect 3120
;+ WARNING "Literal 32 does not fit the 6-bit signed field (-32 to 31); 0x20 is used"
        MOVIW   1, 3            ; expect 0017
        MOVWI   0, 0            ; expect 0018
NEXT    MOVLB   31              ; expect 003F
        MOVLP   127             ; expect 31FF
        LSLF    0x7F, 1         ; expect 35FF
        BRW                     ; expect 000B
        CALLW                   ; expect 000A
        RESET                   ; expect 0001
        END
