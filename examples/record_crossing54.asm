; record_crossing54.asm - a pedestrian crossing on a PIC16C54.  The lamps are
; on PORTB, the request button on RA0.  An enumeration names the modes, a
; bit field the lamps, a record the variables; the lamp pattern and the time
; of each state come from tables built with repeat blocks.
        TITLE   "Pedestrian crossing for the PIC16C54"
        DEVICE  P16C54

RAM     RECORD AT 0x08 NAMED BASE
STATE   DATA                    ; the state, one of MODE_...
TICKS   DATA                    ; quarter seconds left in the state
COUNT   DATA DUP 2              ; delay counters
        ENDR

STATE   EQU     RAM$BASE+RAM.STATE
TICKS   EQU     RAM$BASE+RAM.TICKS
COUNT0  EQU     RAM$BASE+RAM.COUNT
COUNT1  EQU     COUNT0+1

MODE    ENUM
CARS_GO = 0                     ; cars green, walkers red
CARS_STOP = 1                   ; cars yellow
WALK    = 2                     ; cars red, walkers green
CLEAR   = 3                     ; cars red and yellow, walkers red
LAST    = MODE_CLEAR
        ENDE

LAMP    FIELD   CAR_R 1, CAR_Y 1, CAR_G 1, WALK_R 1, WALK_G 1
BUTTON  EQU     0               ; RA0, low when pressed

; A table read with W as the index: the entries follow the call.
TABLE   MACRO
        ADDWF   PCL, F
        ENDM

; Waits about a quarter of a second at 4 MHz.
QUARTER MACRO
        LOCAL   &inner
        MOVLW   0xC3
        MOVWF   COUNT1
        CLRF    COUNT0
&inner  DECFSZ  COUNT0, F
        GOTO    &inner
        DECFSZ  COUNT1, F
        GOTO    &inner
        ENDM

; Loads W with a literal and stores it.
STORE   MACRO   &reg, &value
        MOVLW   &value
        MOVWF   &reg
        ENDM

        ORG     0x1FF
        GOTO    START
        ORG     0

; The lamps of each state.
PATTERN TABLE
        RETLW   LAMP:CAR_G+LAMP:WALK_R
        RETLW   LAMP:CAR_Y+LAMP:WALK_R
        RETLW   LAMP:CAR_R+LAMP:WALK_G
        RETLW   LAMP:CAR_R+LAMP:CAR_Y+LAMP:WALK_R

; The time of each state in quarter seconds.
TIMES   TABLE
        IRP     &t, 40, 12, 32, 8
        RETLW   &t
        ENDM

START   CLRW
        TRIS    PORTB           ; all lamps are outputs
        STORE   STATE, MODE_CARS_GO

NEXT    MOVF    STATE, W        ; show the state's lamps
        CALL    PATTERN
        MOVWF   PORTB
        MOVF    STATE, W        ; and wait its time
        CALL    TIMES
        MOVWF   TICKS
WAIT    QUARTER
        DECFSZ  TICKS, F
        GOTO    WAIT

        MOVF    STATE, W        ; cars keep green until the button is pressed
        XORLW   MODE_CARS_GO
        BTFSS   STATUS, Z
        GOTO    STEP
        BTFSC   PORTA, BUTTON
        GOTO    NEXT
STEP    INCF    STATE, F        ; the next state, after the last the first
        MOVF    STATE, W
        XORLW   MODE_LAST+1
        BTFSC   STATUS, Z
        CLRF    STATE
        GOTO    NEXT

        END
