; The PIC16F690: ANSEL and ANSELH in bank 2, the port directions in bank 1,
; a register of bank 2's RAM written through INDF with BANKISEL and read back
; directly, and the common RAM at 0x70 reached from bank 2.
; expect 0x11E = 0x00    ANSEL
; expect 0x11F = 0x00    ANSELH
; expect 0x87 = 0xF0     TRISC
; expect 0x120 = 0x99    written through INDF
; expect 0x70 = 0x99     read back into the common RAM
; expect 0xF0 = 0x99     the same register seen from bank 1
; expect W = 0x99
        list    p=16f690
        #include <p16f690.inc>
        __config _FCMEN_OFF & _IESO_OFF & _BOR_OFF & _CPD_OFF & _CP_OFF & _MCLRE_ON & _PWRTE_ON & _WDT_OFF & _INTRC_OSC_NOCLKOUT

buffer  equ     0x120
shared  equ     0x70

        org     0
        banksel ANSEL
        clrf    ANSEL
        clrf    ANSELH
        banksel TRISC
        movlw   0xF0
        movwf   TRISC
        bankisel buffer
        movlw   low buffer
        movwf   FSR
        movlw   0x99
        movwf   INDF
        banksel buffer
        movf    buffer, w
        movwf   shared
        banksel PORTA
        movf    shared, w
done    goto    done
        end
