; The PIC16F628A's data EEPROM, its initial contents written with DE at
; 0x2100 and read back through EEADR, EECON1 and EEDATA in bank 1; the
; comparators off with CMCON; a register of bank 2 and the common RAM at
; 0x70, seen from every bank.
; expect 0x20 = 0x5A     EEPROM byte 0
; expect 0x21 = 0xC3     EEPROM byte 1
; expect 0x120 = 0x1D    bank 2: 0x5A + 0xC3 (0x11D), low byte
; expect 0x70 = 0x07     CMCON, as read back through common RAM
; expect W = 0x07
        list    p=16f628a
        #include <p16f628a.inc>
        __config _CP_OFF & _WDT_OFF & _LVP_OFF & _INTOSC_OSC_NOCLKOUT

        cblock  0x20
        first
        second
        endc

        org     0
        movlw   7
        movwf   CMCON
        movlw   0
        call    eeread
        movwf   first
        movlw   1
        call    eeread
        movwf   second
        addwf   first, w
        banksel 0x120
        movwf   0x120 & 0x7F
        banksel CMCON
        movf    CMCON, w
        andlw   7
        movwf   0x70
        banksel TRISB
        movf    0x70, w
        banksel PORTB
done    goto    done

; The byte of the data EEPROM at the address in W, into W.
eeread  banksel EEADR
        movwf   EEADR
        bsf     EECON1, RD
        movf    EEDATA, w
        banksel PORTB
        return

        org     0x2100
        de      0x5A, 0xC3
        end
