;******************************************************************
;  adc71.asm  -  reads AN0 with the PIC16C71 A/D and shows the
;                upper 8 bits on PORTB.  Uses the ADIF interrupt.
;******************************************************************
        LIST    P=16C71
        INCLUDE "P16C71.INC"
        __CONFIG  _CP_OFF & _WDT_OFF & _XT_OSC & _PWRTE_ON
        ERRORLEVEL -302, -305

#define BANK0   bcf STATUS,RP0
#define BANK1   bsf STATUS,RP0

W_SAVE          EQU     0x0C
S_SAVE          EQU     0x0D
RESULT          EQU     0x0E

        ORG     0
        GOTO    START
        ORG     4
        GOTO    SERVICE

START:
        CLRF    PORTB
        BANK1
        CLRF    TRISB                   ; PORTB all output
        MOVLW   B'00000011'             ; RA0,RA1 analogue, VREF=VDD
        MOVWF   ADCON1
        BANK0
        MOVLW   B'10000001'             ; Fosc/32, channel 0, ADON
        MOVWF   ADCON0
        BSF     INTCON,ADIE
        BSF     INTCON,GIE
        CALL    SAMPLE
        BSF     ADCON0,GO
LOOP    GOTO    LOOP

SAMPLE  MOVLW   .10                     ; acquisition time
        MOVWF   RESULT
SMP1    DECFSZ  RESULT
        GOTO    SMP1
        RETURN

SERVICE
        MOVWF   W_SAVE
        SWAPF   STATUS,W
        MOVWF   S_SAVE
        BCF     ADCON0,ADIF
        MOVF    ADRES,W
        MOVWF   PORTB
        CALL    SAMPLE
        BSF     ADCON0,GO
        SWAPF   S_SAVE,W
        MOVWF   STATUS
        SWAPF   W_SAVE,F
        SWAPF   W_SAVE,W
        RETFIE

        END
