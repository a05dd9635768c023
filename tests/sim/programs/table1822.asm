; The PIC12F1822: a BRW table of RETLW words read for three indexes, and
; BANKSEL writing MOVLB for a register of bank 1.
; expect 0x20 = 0x11
; expect 0x21 = 0x33
; expect 0x22 = 0x44
; expect 0xA0 = 0x5A     written in bank 1 after BANKSEL
; expect W = 0x5A
        list    p=12f1822
        #include <p12f1822.inc>

        org     0
        goto    start
table   brw
        retlw   0x11
        retlw   0x22
        retlw   0x33
        retlw   0x44
start   movlw   0
        call    table
        movwf   0x20
        movlw   2
        call    table
        movwf   0x21
        movlw   3
        call    table
        movwf   0x22
        banksel 0xA0
        movlw   0x5A
        movwf   0xA0
        banksel 0x20
done    goto    done
        end
