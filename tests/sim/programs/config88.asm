; The PIC16F88: its two configuration words set by name, the analog inputs
; made digital with ANSEL in bank 1, the internal oscillator's speed in
; OSCCON, a table in program memory read with a computed jump past a page
; boundary, and a register in each of banks 2 and 3.
; expect 0x9B = 0x00     ANSEL
; expect 0x8F = 0x64     OSCCON: IRCF = 110 (4 MHz), IOFS read as set
; expect 0x110 = 0x0F    bank 2: the table's entries summed: 1 + 2 + 4 + 8
; expect 0x190 = 0x04    bank 3: entries read
; expect W = 0x0F
        list    p=16f88
        #include <p16f88.inc>
        __config _CONFIG1, _CP_OFF & _WDT_OFF & _LVP_OFF & _MCLR_ON & _INTRC_IO
        __config _CONFIG2, _IESO_OFF & _FCMEN_OFF

        cblock  0x70
        index
        total
        endc

        org     0
        banksel ANSEL
        clrf    ANSEL
        movlw   b'01100000'
        movwf   OSCCON
        clrf    total
        clrf    index
next    movf    index, w
        pagesel table
        call    table
        pagesel next
        addwf   total, f
        incf    index, f
        movlw   4
        subwf   index, w
        btfss   STATUS, Z
        goto    next
        banksel 0x190
        movf    index, w
        movwf   0x190 & 0x7F
        banksel 0x110
        movf    total, w
        movwf   0x110 & 0x7F
        banksel PORTA
done    goto    done

        org     0x0800
table   addwf   PCL, f
        retlw   1
        retlw   2
        retlw   4
        retlw   8
        end
