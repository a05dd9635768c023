; PIC16C54 (12-bit words): each line states the word it assembles to.

; File register and destination: f in bits 4..0, d in bit 5.
        ADDWF   12,1            ; expect 01EC
        ADDWF   12,0            ; expect 01CC
        ANDWF   0x10,1          ; expect 0170
        COMF    7,0             ; expect 0247
        DECF    31,1            ; expect 00FF
        DECFSZ  8,1             ; expect 02E8
        INCF    9,0             ; expect 0289
        INCFSZ  10,1            ; expect 03EA
        IORWF   11,0            ; expect 010B
        MOVF    PORTB,W         ; expect 0206
        RLF     13,F            ; expect 036D
        RRF     14,1            ; expect 032E
        SUBWF   15,0            ; expect 008F
        SWAPF   16,1            ; expect 03B0
        XORWF   17,1            ; expect 01B1

; One file register.
        CLRF    STATUS          ; expect 0063
        MOVWF   0x1F            ; expect 003F
        TRIS    PORTB           ; expect 0006

; File register and bit number: b in bits 7..5.
        BCF     STATUS,C        ; expect 0403
        BSF     STATUS,Z        ; expect 0543
        BTFSC   6,7             ; expect 06E6
        BTFSS   PORTA,3         ; expect 0765

; Literals (8 bits) and addresses (CALL 8 bits, GOTO 9 bits).
        ANDLW   0x0F            ; expect 0E0F
        IORLW   0x80            ; expect 0D80
        MOVLW   0x55            ; expect 0C55
        RETLW   255             ; expect 08FF
        XORLW   1               ; expect 0F01
        CALL    0x42            ; expect 0942
        GOTO    0x1A5           ; expect 0BA5

; No operands.
        CLRW                    ; expect 0040
        NOP                     ; expect 0000
        CLRWDT                  ; expect 0004
        OPTION                  ; expect 0002
        SLEEP                   ; expect 0003

; Mnemonics and symbols in any letter case; a mnemonic in column 1 is
; an instruction, not a label.
        movlw   0x12            ; expect 0C12
        MovWf   porta           ; expect 0025
MOVLW 7                         ; expect 0C07
	addwf	status,f                 ; expect 01E3

; Blanks around operands, and two commas read as one.
        ADDWF   12 , 1          ; expect 01EC
        ADDWF   12,,1           ; expect 01EC

; Number forms.
        MOVLW   123             ; expect 0C7B
        MOVLW   0123            ; expect 0C7B
        MOVLW   0x1F            ; expect 0C1F
        MOVLW   0X1f            ; expect 0C1F
        MOVLW   1Fh             ; expect 0C1F
        MOVLW   0ABh            ; expect 0CAB
        MOVLW   h'1F'           ; expect 0C1F
        MOVLW   H'ab'           ; expect 0CAB
        MOVLW   17o             ; expect 0C0F
        MOVLW   17Q             ; expect 0C0F
        MOVLW   \17             ; expect 0C0F
        MOVLW   o'17'           ; expect 0C0F
        MOVLW   q'17'           ; expect 0C0F
        MOVLW   101b            ; expect 0C05
        MOVLW   B'101'          ; expect 0C05
        MOVLW   d'12'           ; expect 0C0C
        MOVLW   'A'             ; expect 0C41
        MOVLW   a'A'            ; expect 0C41
        MOVLW   ''''            ; expect 0C27
        MOVLW   a''''           ; expect 0C27
        MOVLW   ';'             ; expect 0C3B
        MOVLW   #5              ; expect 0C05
        MOVLW   #h'1F'          ; expect 0C1F
        MOVLW   0x              ; expect 0CFF

; Expressions: 16 bits, strictly left to right, parentheses group.
        MOVLW   1+2*3           ; expect 0C09
        MOVLW   2*3+1           ; expect 0C07
        MOVLW   8-2-1           ; expect 0C05
        MOVLW   1+(2*3)         ; expect 0C07
        MOVLW   (1+2)*(3+1)     ; expect 0C0C
        MOVLW   -1              ; expect 0CFF
        MOVLW   -(1+2)          ; expect 0CFD
        MOVLW   ~0x0F           ; expect 0CF0
        MOVLW   -~5             ; expect 0C06
        MOVLW   ~-5             ; expect 0C06
        MOVLW   --5             ; expect 0C05
        MOVLW   ~~5             ; expect 0C05
        MOVLW   0x3C&0x0F|0x40  ; expect 0C4C
        MOVLW   0x0F^0xFF       ; expect 0CF0
        MOVLW   1<<7            ; expect 0C80
        MOVLW   0x80>>3         ; expect 0C10
        MOVLW   -16>>2          ; expect 0CFC
        MOVLW   1<<16           ; expect 0C00
        MOVLW   7/2             ; expect 0C03
        MOVLW   -7/2            ; expect 0CFD
        MOVLW   7%-2            ; expect 0C01
        MOVLW   -7%2            ; expect 0CFF
        MOVLW   0x1234*0x10     ; expect 0C40
        MOVLW   'Z'-'A'         ; expect 0C19
        MOVLW   (0x8000>>15)+1  ; expect 0C00
        MOVLW   0x8001/2        ; expect 0C01

; Values wider than their field keep their low bits.
        MOVLW   300             ; expect 0C2C
        MOVLW   -2              ; expect 0CFE
        ADDWF   0x3F,1          ; expect 01FF
        ADDWF   5,2             ; expect 01C5
        ADDWF   5,3             ; expect 01E5
        BSF     5,9             ; expect 0525
        CLRF    -1              ; expect 007F
        TRIS    15              ; expect 0007
        CALL    0x1FF           ; expect 09FF
        GOTO    0x3FF           ; expect 0BFF

; Symbols, labels and the location counter.
K       EQU     0x2A            ; expect 002A
V       SET     1               ; expect 0001
V       SET     V+1             ; expect 0002
        MOVLW   K               ; expect 0C2A
        MOVLW   k+V             ; expect 0C2C
HERE    GOTO    HERE            ; expect 0A66
        GOTO    $               ; expect 0A67
        GOTO    $+2             ; expect 0A6A
        GOTO    HERE+1          ; expect 0A67
ALONE
        GOTO    ALONE           ; expect 0A6A
LOOP:   GOTO    LOOP:           ; expect 0A6B

; Data words: 16 bits, no field.  A label in front takes the address before.
        DATA    0x1234          ; expect 1234
        DATA    -1              ; expect FFFF
        DATA    'A'             ; expect 0041
        DATA    "AB"            ; expect 0041 0042
ZTBL    ZERO    2               ; expect 0000 0000
BUF     RES     3
; A negative count writes nothing and leaves the counter, as 0 does.
        ZERO    -3              ; expect 0000
        GOTO    ZTBL            ; expect 0A71
        GOTO    BUF             ; expect 0A73

; Forward references: the word pass 2 completes, marked f in pass 1.
; '$' is the statement's own address; a SET variable has the value of the
; statement's line, or its last value before it is first set.
        GOTO    AHEAD           ; expect 0BF0 f
        CALL    AHEAD+1         ; expect 09F1 f
FWD     MOVLW   LATERK          ; expect 0C03 f
        MOVLW   $+LATERK        ; expect 0C7E f
        ADDWF   12,LATERD       ; expect 01EC f
        BSF     LATERF,LATERB   ; expect 0587 f
        GOTO    FWD             ; expect 0A7A
        DATA    AHEAD           ; expect 01F0 f
        DATA    $+LATERK        ; expect 0083 f
TBL     DATA    AHEAD           ; expect 01F0 f
        MOVLW   LATERV          ; expect 0C02 f
        MOVLW   LATERK+V        ; expect 0C05 f
        GOTO    AHEAD   ; this one is carried whole into pass 2, though long..... ; expect 0BF0 f
AHEAD   ORG     0x1F0
        NOP                     ; expect 0000
        GOTO    FWD             ; expect 0A7A
; A group after / or % that refers forward is completed like any operand.
        MOVLW   8/(LATERK-1)    ; expect 0C04 f
        MOVLW   9%(LATERK)      ; expect 0C00 f
LATERK  EQU     3               ; expect 0003
LATERD  EQU     1
LATERF  EQU     0x27
LATERB  EQU     4
LATERV  SET     1
LATERV  SET     2               ; expect 0002
V       SET     9               ; expect 0009
        END
