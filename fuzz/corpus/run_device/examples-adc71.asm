; adc71.asm - reads channel AN0 of the PIC16C71's converter and shows the
; upper bits of the result on PORTB, with the carry of a running sum on RB7.
        DEVICE  P16C71

SAMPLE  EQU     0x0C            ; last conversion result
SUM     EQU     0x0D            ; running sum of the samples

        ORG     0
        GOTO    START
        ORG     4               ; interrupt vector: unused
        RETFIE

START   BSF     STATUS, RP0     ; bank 1
        MOVLW   0x00
        MOVWF   TRISB           ; PORTB all outputs
        MOVLW   0x02            ; RA0..RA1 analog, RA2..RA3 digital
        MOVWF   ADCON1
        BCF     STATUS, RP0     ; bank 0
        MOVLW   b'10000001'     ; Fosc/32, channel 0, converter on
        MOVWF   ADCON0
        CLRF    SUM

LOOP    CALL    CONVERT
        MOVWF   SAMPLE
        ADDWF   SUM, F
        SWAPF   SAMPLE, W       ; upper nibble to the low bits
        ANDLW   0x0F
        BTFSC   STATUS, C       ; the carry of the sum shows on RB7
        IORLW   0x80
        MOVWF   PORTB
        GOTO    LOOP

; Starts a conversion and returns its result in W.
CONVERT BSF     ADCON0, GO
WAIT    BTFSC   ADCON0, GO
        GOTO    WAIT
        MOVF    ADRES, W
        RETURN

        END
