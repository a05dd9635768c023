; The PIC16F877A's four banks and four pages: a value kept in a register of
; each bank through BANKSEL, the same registers read back indirectly with
; BANKISEL, and a subroutine in each of pages 1 to 3 reached with PAGESEL.
; expect 0x20 = 0x11     bank 0
; expect 0xA0 = 0x22     bank 1
; expect 0x110 = 0x33    bank 2
; expect 0x190 = 0x44    bank 3
; expect 0x21 = 0xAA     0x11 + 0x22 + 0x33 + 0x44, read through INDF
; expect 0x22 = 0x0E     the pages' subroutines: 2 + 4 + 8
; expect W = 0x0E
        list    p=16f877a
        #include <p16f877a.inc>
        __config _CP_OFF & _WDT_OFF & _LVP_OFF & _HS_OSC

SUM     equ     0x21
PAGES   equ     0x22

        org     0
        banksel 0x20
        movlw   0x11
        movwf   0x20
        banksel 0xA0
        movlw   0x22
        movwf   0xA0 & 0x7F
        banksel 0x110
        movlw   0x33
        movwf   0x110 & 0x7F
        banksel 0x190
        movlw   0x44
        movwf   0x190 & 0x7F
        banksel SUM
        clrf    SUM
        clrf    PAGES

        bankisel 0x20
        movlw   0x20
        call    addind
        bankisel 0xA0
        movlw   0xA0
        call    addind
        bankisel 0x110
        movlw   0x10
        call    addind
        bankisel 0x190
        movlw   0x90
        call    addind

        pagesel page1
        call    page1
        pagesel page2
        call    page2
        pagesel page3
        call    page3
        pagesel $
        addwf   PAGES, f
        movf    PAGES, w
done    goto    done

; Adds the register that W points at (in the bank IRP selects) to SUM.
addind  movwf   FSR
        movf    INDF, w
        addwf   SUM, f
        return

        org     0x0800
page1   movlw   2
        return

        org     0x1000
page2   addlw   4
        return

        org     0x1800
page3   addlw   8
        return

        end
