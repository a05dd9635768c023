; PIC16C71 (14-bit words): each line states the word it assembles to.

; File register and destination: f in bits 6..0, d in bit 7.
        ADDWF   0x20,1          ; expect 07A0
        ANDWF   0x21,0          ; expect 0521
        COMF    0x22,1          ; expect 09A2
        DECF    0x23,0          ; expect 0323
        DECFSZ  0x24,1          ; expect 0BA4
        INCF    0x25,0          ; expect 0A25
        INCFSZ  0x26,1          ; expect 0FA6
        IORWF   0x27,0          ; expect 0427
        MOVF    ADRES,W         ; expect 0809
        RLF     0x7F,F          ; expect 0DFF
        RRF     0x29,1          ; expect 0CA9
        SUBWF   0x2A,0          ; expect 022A
        SWAPF   0x2B,1          ; expect 0EAB
        XORWF   0x2C,0          ; expect 062C

; One file register (TRIS: 3 bits).
        CLRF    INTCON          ; expect 018B
        MOVWF   PCLATH          ; expect 008A
        TRIS    PORTA           ; expect 0065

; File register and bit number: b in bits 9..7.
        BCF     STATUS,RP0      ; expect 1283
        BSF     INTCON,GIE      ; expect 178B
        BTFSC   ADCON0,GO_DONE  ; expect 1908
        BTFSS   PORTB,0         ; expect 1C06

; Literals (8 bits) and addresses (11 bits).
        ADDLW   0x10            ; expect 3E10
        ANDLW   0xF0            ; expect 39F0
        IORLW   0x01            ; expect 3801
        MOVLW   'z'             ; expect 307A
        RETLW   0               ; expect 3400
        SUBLW   100             ; expect 3C64
        XORLW   0xFF            ; expect 3AFF
        CALL    0x123           ; expect 2123
        GOTO    0x7FF           ; expect 2FFF

; No operands.
        CLRW                    ; expect 0103
        NOP                     ; expect 0000
        CLRWDT                  ; expect 0064
        OPTION                  ; expect 0062
        RETFIE                  ; expect 0009
        RETURN                  ; expect 0008
        SLEEP                   ; expect 0063

; Values wider than their field keep their low bits: bank 1 registers
; are not checked.
        MOVWF   TRISB           ; expect 0086
        BSF     OPTION_REG,7    ; expect 1781
        ADDWF   0x80,1          ; expect 0780
        BCF     5,8             ; expect 1005
        MOVLW   0x1FF           ; expect 30FF
        ADDLW   -1              ; expect 3EFF
        CALL    0x800           ; expect 2000
        GOTO    -1              ; expect 2FFF

; The processor was given by the host: DEVICE only warns, and a run
; with warnings goes on through pass 2.
        DEVICE  P16C71          ; WARNING "Device already defined; directive ignored"

; The location counter and forward references.
START   GOTO    $               ; expect 282D
        GOTO    LATER           ; expect 2C00 f
        CALL    LATER+1         ; expect 2401 f
        MOVLW   HIGHBYTE        ; expect 3012 f
        BTFSS   FLAGS,READY     ; expect 1F70 f
        DECFSZ  COUNT,F         ; expect 0BF1 f
        GOTO    $-START+LATER   ; expect 2C06 f
        DATA    LATER           ; expect 0400 f
LATER   ORG     0x400
        GOTO    START           ; expect 282D
HIGHBYTE EQU    0x1234>>8
FLAGS   EQU     0x70
READY   EQU     6
COUNT   EQU     0x71
        END
