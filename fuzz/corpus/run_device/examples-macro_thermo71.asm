; macro_thermo71.asm - a thermostat for the PIC16C71.  It samples the
; temperature on AN0, keeps a running average, switches a heater on RB0 with
; some hysteresis around the set point and shows the average in eighths of
; its range on RB1..RB3.  Macros do the bank switching, the delay and the
; shifts; a record lays out the variables.
        TITLE   "Thermostat for the PIC16C71"
        DEVICE  P16C71

VARS    RECORD AT 0x0C NAMED BASE
SAMPLE  DATA                    ; last conversion result
AVERAGE DATA                    ; running average
SCRATCH DATA                    ; the display pattern
COUNT   DATA DUP 2              ; delay counters, low then high
        ENDR

SAMPLE  EQU     VARS$BASE+VARS.SAMPLE
AVERAGE EQU     VARS$BASE+VARS.AVERAGE
SCRATCH EQU     VARS$BASE+VARS.SCRATCH
COUNT0  EQU     VARS$BASE+VARS.COUNT
COUNT1  EQU     COUNT0+1

SETPOINT EQU    0x80            ; about 25 degrees with the sensor used
HYST    EQU     4
HEATER  EQU     0               ; RB0

; Register bank selection.
BANK1   MACRO
        BSF     STATUS, RP0
        ENDM
BANK0   MACRO
        BCF     STATUS, RP0
        ENDM

; Moves a literal into a register of bank &bank.
MOVLF   MACRO   &value, &reg, &bank
        MOVLW   &value
        IF      &bank = 1
        BANK1
        MOVWF   &reg
        BANK0
        ELSE
        MOVWF   &reg
        ENDIF
        ENDM

; Clears each register of the list.
CLEARALL MACRO  &list
        IRP     &r, &list
        CLRF    &r
        ENDM
        ENDM

; Waits about &outer x 768 cycles.
DELAY   MACRO   &outer
        LOCAL   &loop
        MOVLF   &outer, COUNT1, 0
        CLRF    COUNT0
&loop   DECFSZ  COUNT0, F
        GOTO    &loop
        DECFSZ  COUNT1, F
        GOTO    &loop
        ENDM

; Shifts a register right &n places, filling with zeros.
SHR     MACRO   &reg, &n
        REPT    &n
        BCF     STATUS, C
        RRF     &reg, F
        ENDM
        ENDM

        ORG     0
        GOTO    START
        ORG     4
        RETFIE

START   MOVLF   0xF0, TRISB, 1          ; RB0..RB3 outputs
        MOVLF   0x02, ADCON1, 1         ; RA0 and RA1 analog
        MOVLF   b'10000001', ADCON0, 0  ; Fosc/32, channel 0, converter on
        CLEARALL <SAMPLE, AVERAGE, PORTB>

LOOP    DELAY   2                       ; acquisition time
        BSF     ADCON0, GO
WAIT    BTFSC   ADCON0, GO
        GOTO    WAIT
        MOVF    ADRES, W
        MOVWF   SAMPLE
        MOVF    AVERAGE, W              ; average = (average + sample) / 2
        ADDWF   SAMPLE, W
        MOVWF   AVERAGE
        RRF     AVERAGE, F              ; the carry of the sum comes back in
        MOVLW   SETPOINT-HYST           ; below the band: heater on
        SUBWF   AVERAGE, W
        BTFSS   STATUS, C
        BSF     PORTB, HEATER
        MOVLW   SETPOINT+HYST           ; above the band: heater off
        SUBWF   AVERAGE, W
        BTFSC   STATUS, C
        BCF     PORTB, HEATER
        MOVF    AVERAGE, W              ; average / 32 to RB1..RB3
        MOVWF   SCRATCH
        SHR     SCRATCH, 4
        MOVLW   0x0E
        ANDWF   SCRATCH, F
        BTFSC   PORTB, HEATER
        BSF     SCRATCH, HEATER
        MOVF    SCRATCH, W
        MOVWF   PORTB
        GOTO    LOOP

        END
