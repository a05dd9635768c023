; The PIC16F1823: MOVWI fills eight registers through FSR0++, MOVIW adds
; them back through --FSR1 and an indexed MOVIW reads one of them; ADDFSR
; moves a pointer; LSLF, LSRF and ASRF shift.
; expect 0x20 = 0x01
; expect 0x27 = 0x08
; expect 0x30 = 0x24     1 + 2 + ... + 8, read back downwards
; expect 0x31 = 0x04     3[FSR0] from 0x20
; expect 0x32 = 0x82     LSLF of 0x41
; expect 0x33 = 0xE0     ASRF of 0xC0
; expect 0x34 = 0x20     LSRF of 0x40
; expect W = 0x20
        list    p=16f1823
        #include <p16f1823.inc>

        org     0
        clrf    FSR0H
        movlw   0x20
        movwf   FSR0L
        movlw   1
        movwf   0x40            ; the value to store
        movlw   8
        movwf   0x41            ; the count
store   movf    0x40, W
        movwi   FSR0++
        incf    0x40, F
        decfsz  0x41, F
        bra     store
        clrf    FSR1H
        movlw   0x28
        movwf   FSR1L
        clrf    0x30
        movlw   8
        movwf   0x41
addup   moviw   --FSR1
        addwf   0x30, F
        decfsz  0x41, F
        bra     addup
        movlw   0x20
        movwf   FSR0L
        moviw   3[FSR0]
        movwf   0x31
        addfsr  FSR0, 2
        movlw   0x41
        movwf   0x32
        lslf    0x32, F
        movlw   0xC0
        movwf   0x33
        asrf    0x33, F
        movlw   0x40
        movwf   0x34
        lsrf    0x34, F
        movf    FSR1L, W
done    goto    done
        end
