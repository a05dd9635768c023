; The PIC12F508 starts at its last word, where the factory keeps a MOVLW of
; the oscillator calibration value, and runs on from address 0 with that
; value in W.  Here the last word stands for the factory's.  Then GPIO as an
; output port, an indirect fill of RAM through FSR and INDF, and a table of
; RETLW reached by CALL.
        DEVICE  P12F508

; expect 0x07 = 0x42    the calibration value, found in W at address 0
; expect 0x06 = 0x31    GPIO driven: GP0, GP4 and GP5 high
; expect 0x10 = 0x03    the fill of 0x10..0x13, one less each time
; expect 0x11 = 0x02
; expect 0x12 = 0x01
; expect 0x13 = 0x00
; expect 0x14 = 0x17    table entry 2
; expect W = 0x17

CALVAL  EQU     0x07
FILL    EQU     0x10
COUNT   EQU     0x08
ENTRY   EQU     0x14

        ORG     0x1FF
        MOVLW   0x42            ; the factory's calibration word

        ORG     0
        MOVWF   CALVAL          ; W still holds the calibration value
        MOVWF   OSCCAL
        MOVLW   0xDF            ; T0CS clear: GP2 is a port pin
        OPTION
        MOVLW   0x08            ; GP3 is an input only
        TRIS    GPIO
        MOVLW   0x31
        MOVWF   GPIO

        MOVLW   FILL
        MOVWF   FSR
        MOVLW   4
        MOVWF   COUNT
LOOP    DECF    COUNT, W
        MOVWF   INDF
        INCF    FSR, F
        DECFSZ  COUNT, F
        GOTO    LOOP

        MOVLW   2
        CALL    TABLE
        MOVWF   ENTRY
DONE    GOTO    DONE

TABLE   ADDWF   PCL, F
        RETLW   0x15
        RETLW   0x16
        RETLW   0x17
        RETLW   0x18

        END
