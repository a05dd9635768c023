; The PIC16F1788: CALLW calls the routine PCLATH and W name, PAGESEL writes
; MOVLP for a routine on the second page, and FSR0 at 0x2000 reaches the
; linear data memory, which is bank 0's general purpose registers.
; expect 0x20 = 0x77     written through the linear address 0x2000
; expect 0x21 = 0x01     set by the routine CALLW called
; expect 0x22 = 0x02     set by the routine on the second page
; expect W = 0x02
        list    p=16f1788
        #include <p16f1788.inc>

        org     0
        movlw   0x20
        movwf   FSR0H
        clrf    FSR0L
        movlw   0x77
        movwi   0[FSR0]
        movlw   high first
        movwf   PCLATH
        movlw   low first
        callw
        pagesel second
        call    second
        pagesel $
done    goto    done
first   movlw   1
        movwf   0x21
        return
        org     0x800
second  movlw   2
        movwf   0x22
        return
        end
