;*****************************************************************
;   ELECTRONIC DICE  -  PIC16C54
;   Press the button on RA0: the LEDs on RB0-RB6 roll and stop on
;   a random face.  An 8-bit LFSR gives the numbers.
;*****************************************************************
        LIST    P=16C54, R=DEC
        INCLUDE <P16C54.INC>
        __CONFIG _RC_OSC & _WDT_OFF & _CP_OFF

;---- file registers -------------------------------------------
RND     EQU     0x08
FACE    EQU     0x09
ROLLS   EQU     0x0A
DLYA    EQU     0x0B
DLYB    EQU     0x0C

;---- LED patterns -----------------------------------------------
;       RB6 RB5 RB4 RB3 RB2 RB1 RB0
;        .   .   .   *   .   .   .     one = centre
ONE     EQU     B'0001000'
TWO     EQU     B'1000001'
THREE   EQU     TWO | ONE
FOUR    EQU     B'1100011'
FIVE    EQU     FOUR | ONE
SIX     EQU     B'1110111'

        ORG     0x1FF
        GOTO    START

        ORG     0x000
;---- face number 0..5 -> pattern --------------------------------
PATTERN:
        ADDWF   PCL,F
        RETLW   ONE
        RETLW   TWO
        RETLW   THREE
        RETLW   FOUR
        RETLW   FIVE
        RETLW   SIX

;---- next LFSR value, taps 8,6,5,4 ------------------------------
RANDOM:
        RLF     RND,W
        RLF     RND,W
        BTFSC   RND,4
        XORLW   1
        BTFSC   RND,5
        XORLW   1
        BTFSC   RND,3
        XORLW   1
        MOVWF   DLYA
        RRF     DLYA,F
        RLF     RND,F
        RETLW   0

;---- W = RND mod 6 ----------------------------------------------
MOD6:
        MOVF    RND,W
        MOVWF   FACE
M6:     MOVLW   6
        SUBWF   FACE,W
        BTFSS   STATUS,C
        RETLW   0
        MOVWF   FACE
        GOTO    M6

DELAY:
        MOVWF   DLYB
D1:     CLRF    DLYA
D2:     DECFSZ  DLYA,F
        GOTO    D2
        DECFSZ  DLYB,F
        GOTO    D1
        RETLW   0

START:
        MOVLW   0xFF
        TRIS    PORTA
        MOVLW   0x80
        TRIS    PORTB
        MOVLW   0x5A
        MOVWF   RND
        CLRF    PORTB
IDLE:
        CALL    RANDOM          ; keep the generator running
        BTFSC   PORTA,0
        GOTO    IDLE
        MOVLW   20
        MOVWF   ROLLS
ROLL:
        CALL    RANDOM
        CALL    MOD6
        MOVF    FACE,W
        CALL    PATTERN
        MOVWF   PORTB
        MOVLW   30
        CALL    DELAY
        DECFSZ  ROLLS,F
        GOTO    ROLL
WAITUP:
        BTFSS   PORTA,0
        GOTO    WAITUP
        GOTO    IDLE

        END
