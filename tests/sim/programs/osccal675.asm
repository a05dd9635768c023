; The PIC12F675: the calibration value the factory leaves as a RETLW at the
; last word (placed here as the factory would) called and written to
; OSCCAL, GPIO made digital with ANSEL and CMCON, its data EEPROM read, and
; the shared RAM of both banks.
; expect 0x90 = 0x48     OSCCAL, from the RETLW at 0x3FF
; expect 0x9F = 0x00     ANSEL: every pin digital
; expect 0x19 = 0x07     CMCON: the comparator off
; expect 0x20 = 0x3C     EEPROM byte 2
; expect 0xA1 = 0x3C     the same RAM seen from bank 1
; expect W = 0x3C
        list    p=12f675
        #include <p12f675.inc>
        __config _CP_OFF & _CPD_OFF & _BODEN_OFF & _MCLRE_OFF & _WDT_OFF & _PWRTE_ON & _INTRC_OSC_NOCLKOUT

        cblock  0x20
        value
        copy
        endc

        org     0
        bsf     STATUS, RP0
        call    0x3FF
        movwf   OSCCAL
        clrf    ANSEL
        movlw   b'111000'
        movwf   TRISIO
        bcf     STATUS, RP0
        movlw   7
        movwf   CMCON
        clrf    GPIO
        bsf     STATUS, RP0
        movlw   2
        movwf   EEADR
        bsf     EECON1, RD
        movf    EEDATA, w
        bcf     STATUS, RP0
        movwf   value
        movwf   copy
        bsf     STATUS, RP0
        movf    copy, w
        bcf     STATUS, RP0
done    goto    done

        org     0x3FF
        retlw   0x48

        org     0x2100
        de      0x11, 0x22, 0x3C
        end
