; The PIC10F200: 256 words of the 12-bit core, the reset at the last word
; (which holds the factory's MOVLW of the calibration value, so that W
; reaches address 0 with it), TRIS GPIO and OPTION, and a count down in its
; 16 registers.
; expect 0x10 = 0x00     the counter, down to zero
; expect 0x11 = 0x15     21 rounds counted up
; expect 0x12 = 0x0E     the GPIO directions
; expect W = 0x15
        list    p=10f200
        #include <p10f200.inc>
        __config _CP_OFF & _WDT_OFF & _MCLRE_OFF

        cblock  0x10
        counter
        rounds
        dirs
        endc

        org     0
        movwf   OSCCAL
        movlw   b'11011111'
        option
        movlw   b'1110'
        tris    GPIO
        movwf   dirs
        movlw   d'21'
        movwf   counter
        clrf    rounds
loop    incf    rounds, f
        decfsz  counter, f
        goto    loop
        movf    rounds, w
done    goto    done
        end
