; PIC12F508: an LED on GP0, toggled after each delay.  The chip starts at its
; last word, where the factory keeps a MOVLW of the oscillator calibration
; value, and arrives at address 0 with that value in W.
        DEVICE  P12F508

OUTER   EQU     0x07
INNER   EQU     0x08

        ORG     0
        MOVWF   OSCCAL          ; keep the factory calibration
        MOVLW   0xDF            ; T0CS clear: GP2 is a port pin
        OPTION
        MOVLW   0x3E            ; GP0 an output, the others inputs
        TRIS    GPIO
        CLRF    GPIO
LOOP    MOVLW   0x01
        XORWF   GPIO, F         ; toggle GP0
        CALL    DELAY
        GOTO    LOOP

DELAY   CLRF    OUTER
D1      CLRF    INNER
D2      DECFSZ  INNER, F
        GOTO    D2
        DECFSZ  OUTER, F
        GOTO    D1
        RETLW   0

        END
