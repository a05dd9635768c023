; PIC17C42 (16-bit words): each line states the word it assembles to.

; File register and destination (or s bit): f in bits 7..0, d in bit 8.
        ADDWF   0x20,1          ; expect 0F20
        ADDWFC  0x21,0          ; expect 1021
        ANDWF   0x22,1          ; expect 0B22
        CLRF    0x23,0          ; expect 2823
        COMF    0x24,1          ; expect 1324
        DAW     0x25,0          ; expect 2E25
        DECF    0x26,1          ; expect 0726
        DECFSZ  0x27,0          ; expect 1627
        DCFSNZ  0x28,1          ; expect 2728
        INCF    0x29,0          ; expect 1429
        INCFSZ  0x2A,1          ; expect 1F2A
        INFSNZ  0x2B,0          ; expect 242B
        IORWF   WREG,F          ; expect 090A
        NEGW    0x2C,1          ; expect 2D2C
        RLCF    0x2D,0          ; expect 1A2D
        RLNCF   0x2E,1          ; expect 232E
        RRCF    0x2F,0          ; expect 182F
        RRNCF   0x30,1          ; expect 2130
        SETF    0x31,0          ; expect 2A31
        SUBWF   0x32,1          ; expect 0532
        SUBWFB  0x33,0          ; expect 0233
        SWAPF   0x34,1          ; expect 1D34
        XORWF   0xFF,W          ; expect 0CFF

; One file register.
        CPFSEQ  0x40            ; expect 3140
        CPFSGT  0x41            ; expect 3241
        CPFSLT  0x42            ; expect 3042
        MOVWF   PORTB           ; expect 0112
        TSTFSZ  0x43            ; expect 3343

; File register and bit number: b in bits 10..8.
        BCF     ALUSTA,C        ; expect 8804
        BSF     CPUSTA,GLINTD   ; expect 8406
        BTFSC   INTSTA,T0IF     ; expect 9D07
        BTFSS   0x50,7          ; expect 9750
        BTG     PORTA,1         ; expect 3910

; Peripheral and file register moves: the first operand goes to the
; low byte for MOVFP, to bits 12..8 for MOVPF.
        MOVFP   0x20,WREG       ; expect 6A20
        MOVPF   PORTB,0x21      ; expect 5221

; Table operations: t (and i) then the file register.
        TABLRD  1,1,0x30        ; expect AB30
        TABLRD  0,1,0x31        ; expect A931
        TABLWT  1,0,0x32        ; expect AE32
        TLRD    1,0x33          ; expect A233
        TLWT    0,0x34          ; expect A434

; Literals (8 bits, MOVLB 4 bits) and addresses (CALL and GOTO 13 bits).
        ADDLW   0x10            ; expect B110
        ANDLW   0x0F            ; expect B50F
        IORLW   0x80            ; expect B380
        MOVLW   0x55            ; expect B055
        RETLW   'A'             ; expect B641
        SUBLW   2               ; expect B202
        XORLW   0xAA            ; expect B4AA
        MOVLB   3               ; expect B803
        LCALL   0x42            ; expect B742
        CALL    0x1234          ; expect F234
        GOTO    0x1FFF          ; expect DFFF

; No operands.
        NOP                     ; expect 0000
        CLRWDT                  ; expect 0004
        RETFIE                  ; expect 0005
        RETURN                  ; expect 0002
        SLEEP                   ; expect 0003

; Values wider than their field keep their low bits.
        MOVWF   DDRC            ; expect 0110
        ADDWF   0x1FF,2         ; expect 0EFF
        MOVFP   0x1FF,0x3F      ; expect 7FFF
        MOVPF   0x3F,0x1FF      ; expect 5FFF
        TABLRD  2,3,-1          ; expect A9FF
        TLRD    3,0             ; expect A200
        MOVLB   0x1F            ; expect B80F
        CALL    0x2000          ; expect E000
        GOTO    -1              ; expect DFFF

; The location counter and forward references.
START   GOTO    $+1             ; expect C042
        CALL    LATER           ; expect F000 f
        LCALL   LATER           ; expect B700 f
        MOVFP   SRC,DST         ; expect 7F2A f
        MOVPF   DST,SRC         ; expect 5F2A f
        TABLRD  1,INCR,SRC      ; expect AB2A f
        BTFSS   SRC,7           ; expect 972A f
        MOVLW   $-START+INCR    ; expect B008 f
        DATA    LATER-1         ; expect 0FFF f
LATER   ORG     0x1000
        GOTO    START           ; expect C041
SRC     EQU     0x2A
DST     EQU     0x1F
INCR    EQU     1
        END
