; Indirect addressing on the PIC16C54: a block of RAM filled, summed and
; partly cleared through FSR and INDF.
        DEVICE  P16C54

; expect 0x10 = 0x03    the block at 0x10..0x17 holds 3, 6, 9, ... 24
; expect 0x11 = 0x06
; expect 0x12 = 0x09
; expect 0x13 = 0x00    cleared through INDF
; expect 0x14 = 0x00
; expect 0x15 = 0x12
; expect 0x16 = 0x15
; expect 0x17 = 0x18
; expect 0x18 = 0x00    one past the block: untouched
; expect 0x08 = 0x6C    the sum read back through INDF: 3 x 36
; expect 0x09 = 0x00    the counter
; expect 0x0A = 0x18    a register read directly after an indirect write
; expect 0x0B = 0x44    INDF with FSR pointing at 0x0B itself written, then read
; expect W = 0x44

SUM     EQU     0x08
COUNT   EQU     0x09
COPY    EQU     0x0A
SELF    EQU     0x0B
VALUE   EQU     0x0C
BLOCK   EQU     0x10

        ORG     0x1FF
        GOTO    START

        ORG     0
START   CLRF    0x18
        MOVLW   BLOCK
        MOVWF   FSR
        MOVLW   8
        MOVWF   COUNT
        CLRF    VALUE
FILL    MOVLW   3
        ADDWF   VALUE, F
        MOVF    VALUE, W
        MOVWF   INDF
        INCF    FSR, F
        DECFSZ  COUNT, F
        GOTO    FILL
        MOVF    0x17, W
        MOVWF   COPY

        CLRF    SUM
        MOVLW   BLOCK
        MOVWF   FSR
        MOVLW   8
        MOVWF   COUNT
ADD     MOVF    INDF, W
        ADDWF   SUM, F
        INCF    FSR, F
        DECFSZ  COUNT, F
        GOTO    ADD

        MOVLW   BLOCK+3
        MOVWF   FSR
        CLRF    INDF
        INCF    FSR, F
        CLRF    INDF

        MOVLW   SELF
        MOVWF   FSR
        MOVLW   0x44
        MOVWF   INDF
        CLRW
        MOVF    INDF, W
DONE    GOTO    DONE

        END
