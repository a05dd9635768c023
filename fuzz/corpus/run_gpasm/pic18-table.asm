; The PIC18F452: a table read loop sums the bytes of a DB table in program
; memory through TBLRD*+, then MOVFF copies the sum and two registers of
; bank 1 into the access bank.
; expect 0x20 = 0x0F     1 + 2 + 3 + 4 + 5, added byte by byte
; expect 0x21 = 0x0F     MOVFF of the sum
; expect 0x22 = 0x5A     MOVFF from bank 1
; expect 0x123 = 0xA5    written through BSR and the access bit
; expect W = 0x0F
        list    p=18f452
        #include <p18f452.inc>
        config  OSC=HS, WDT=OFF, LVP=OFF

SUM     equ     0x20

        org     0
        goto    start
        org     0x20
table   db      1, 2, 3, 4, 5
start   clrf    SUM
        movlw   upper table
        movwf   TBLPTRU
        movlw   high table
        movwf   TBLPTRH
        movlw   low table
        movwf   TBLPTRL
        movlw   5
        movwf   0x30
loop    tblrd*+
        movf    TABLAT, W
        addwf   SUM, F
        decfsz  0x30, F
        bra     loop
        movff   SUM, 0x21
        movlb   1
        movlw   0x5A
        movwf   0x122, BANKED
        movlw   0xA5
        movwf   0x123, BANKED
        movff   0x122, 0x22
        movf    SUM, W
done    bra     done
        end
