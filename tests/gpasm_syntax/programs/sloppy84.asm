list p=16f84
include "p16f84.inc"
errorlevel -302
__config _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
; everything flush left, as a beginner types it
cblock 0x0c
counter
endc
org 0
start:
bsf STATUS,RP0
clrf TRISB
bcf STATUS,RP0
Loop: incf counter,f
movf counter,w
movwf PORTB
goto Loop
end
