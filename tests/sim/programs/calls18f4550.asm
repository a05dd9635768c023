; The PIC18F4550: a computed GOTO through PCL picks the second entry of a
; jump table, a CALL FAST and its RETURN FAST restore W, STATUS and BSR
; from the shadow registers after the subroutine changes them, and RCALL
; reaches a subroutine by its relative address.
; expect 0x20 = 0x22     the jump table's second entry ran
; expect 0x21 = 0x77     W restored by RETURN FAST
; expect 0x22 = 0x03     BSR restored by RETURN FAST
; expect 0x23 = 0x99     what RCALL's subroutine left
; expect W = 0x99
        list    p=18f4550
        #include <p18f4550.inc>
        config  FOSC=HS, WDT=OFF, LVP=OFF, PBADEN=OFF

        org     0
        goto    start
        org     0x40
start   movlw   high jumps
        movwf   PCLATH
        movlw   1
        rlncf   WREG, W         ; two bytes an entry
        rlncf   WREG, W         ; and a BRA and a NOP each
        addlw   low jumps
        movwf   PCL
jumps   bra     first
        nop
        bra     second
        nop
first   movlw   0x11
        bra     joined
second  movlw   0x22
joined  movwf   0x20
        movlb   3
        movlw   0x77
        call    change, FAST
        movwf   0x21
        movff   BSR, 0x22
        rcall   other
        movwf   0x23
done    bra     done
change  movlb   5
        movlw   0x55
        return  FAST
other   movlw   0x99
        return
        end
