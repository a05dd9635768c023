; blink54.asm - blinks an LED on RB0 of a PIC16C54 with a software delay.
        TITLE   "LED blinker for the PIC16C54"
        DEVICE  P16C54
        PARALLAX XT_OSC,WDT_OFF,PROTECT_OFF

COUNT1  EQU     0x08            ; delay counters in general purpose RAM
COUNT2  EQU     0x09
LED     EQU     0               ; RB0

        ORG     0x1FF           ; the reset vector is the last word
        GOTO    START

        ORG     0
START   MOVLW   0xFE            ; RB0 output, the rest inputs
        TRIS    PORTB
        CLRF    PORTB
MAIN    BSF     PORTB, LED
        CALL    DELAY
        BCF     PORTB, LED
        CALL    DELAY
        GOTO    MAIN

; About 200 ms at 4 MHz: 256 x 256 x 3 cycles.
DELAY   CLRF    COUNT1
        CLRF    COUNT2
DLOOP   DECFSZ  COUNT1, F
        GOTO    DLOOP
        DECFSZ  COUNT2, F
        GOTO    DLOOP
        RETLW   0

        END
