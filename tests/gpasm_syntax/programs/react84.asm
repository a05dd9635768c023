;--------------------------------------------------------------------
;   REACTION TIMER  (course project, week 9)
;   LED on RB7 lights after a random wait; press the button on RA4.
;   The time in ms (0..999) is shown on three multiplexed digits:
;   segments RB0..RB6, digit drivers RA0..RA2.  TMR0 gives 1 ms ticks.
;   PIC16F84 @ 4 MHz
;--------------------------------------------------------------------
        LIST    P=16F84, R=DEC
        INCLUDE <p16f84.inc>
        __CONFIG _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
        ERRORLEVEL -302

TMR0_RELOAD     EQU     256 - 125 + 2   ; 125 x 8 us = 1 ms (prescaler 1:8)

        CBLOCK  0x0C
        W_TEMP
        S_TEMP
        MS_L, MS_H              ; elapsed ms
        RAND
        DIGIT                   ; which digit is on, 0..2
        D0, D1, D2              ; digits, units first
        STATE                   ; 0 waiting, 1 timing, 2 showing
        WAITCNT
        TMP_L, TMP_H
        ENDC

#define LED     PORTB,7
#define BUTTON  PORTA,4

        ORG     0x000
        GOTO    INIT
        ORG     0x004
        GOTO    ISR

SEGMENTS
        ADDWF   PCL,F
        RETLW   0x3F
        RETLW   0x06
        RETLW   0x5B
        RETLW   0x4F
        RETLW   0x66
        RETLW   0x6D
        RETLW   0x7D
        RETLW   0x07
        RETLW   0x7F
        RETLW   0x6F
DRIVERS
        ADDWF   PCL,F
        RETLW   B'00000001'
        RETLW   B'00000010'
        RETLW   B'00000100'

;---- 1 ms interrupt: count, multiplex ----------------------------
ISR     MOVWF   W_TEMP
        SWAPF   STATUS,W
        MOVWF   S_TEMP
        BCF     INTCON,T0IF
        MOVLW   TMR0_RELOAD
        MOVWF   TMR0
        INCF    MS_L,F
        BTFSC   STATUS,Z
        INCF    MS_H,F
        ; next digit
        CLRF    PORTA
        INCF    DIGIT,F
        MOVLW   3
        SUBWF   DIGIT,W
        BTFSC   STATUS,Z
        CLRF    DIGIT
        MOVLW   D0
        ADDWF   DIGIT,W
        MOVWF   FSR
        MOVF    INDF,W
        CALL    SEGMENTS
        BTFSC   LED
        IORLW   0x80
        MOVWF   PORTB
        MOVF    DIGIT,W
        CALL    DRIVERS
        MOVWF   PORTA
        SWAPF   S_TEMP,W
        MOVWF   STATUS
        SWAPF   W_TEMP,F
        SWAPF   W_TEMP,W
        RETFIE

;---- MS_H:MS_L -> D2 D1 D0 (capped at 999) ---------------------
TO_DIGITS
        CLRF    D0
        CLRF    D1
        CLRF    D2
        MOVF    MS_L,W
        MOVWF   TMP_L
        MOVF    MS_H,W
        MOVWF   TMP_H
HUND    MOVLW   100
        SUBWF   TMP_L,F
        MOVLW   0
        BTFSS   STATUS,C
        MOVLW   1
        SUBWF   TMP_H,F
        BTFSS   STATUS,C
        GOTO    HUND_DONE
        INCF    D2,F
        MOVLW   10
        SUBWF   D2,W
        BTFSC   STATUS,Z
        GOTO    CAP
        GOTO    HUND
HUND_DONE
        MOVLW   100
        ADDWF   TMP_L,F
TENS    MOVLW   10
        SUBWF   TMP_L,W
        BTFSS   STATUS,C
        GOTO    UNITS
        MOVWF   TMP_L
        INCF    D1,F
        GOTO    TENS
UNITS   MOVF    TMP_L,W
        MOVWF   D0
        RETURN
CAP     MOVLW   9
        MOVWF   D0
        MOVWF   D1
        MOVWF   D2
        RETURN

INIT    CLRF    PORTA
        CLRF    PORTB
        BSF     STATUS,RP0
        MOVLW   B'00010000'
        MOVWF   TRISA
        CLRF    TRISB
        MOVLW   B'10000010'     ; pull-ups off, prescaler 1:8 on TMR0
        MOVWF   OPTION_REG
        BCF     STATUS,RP0
        MOVLW   0x35
        MOVWF   RAND
        CLRF    STATE
        CLRF    DIGIT
        MOVLW   TMR0_RELOAD
        MOVWF   TMR0
        BSF     INTCON,T0IE
        BSF     INTCON,GIE

MAIN    BCF     LED
        ; random wait of RAND * 10 ms
        RLF     RAND,W
        RLF     RAND,F
        MOVLW   0x1D
        BTFSC   STATUS,C
        XORWF   RAND,F
        MOVF    RAND,W
        MOVWF   WAITCNT
W10     CLRF    MS_L
W1      MOVLW   10
        SUBWF   MS_L,W
        BTFSS   STATUS,C
        GOTO    W1
        DECFSZ  WAITCNT,F
        GOTO    W10
        BSF     LED
        BCF     INTCON,GIE
        CLRF    MS_L
        CLRF    MS_H
        BSF     INTCON,GIE
PRESS   BTFSC   BUTTON
        GOTO    PRESS
        BCF     LED
        CALL    TO_DIGITS
RELEASE BTFSS   BUTTON
        GOTO    RELEASE
        GOTO    MAIN

        END
