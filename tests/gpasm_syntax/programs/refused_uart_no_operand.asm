;----------------------------------------------------------------
; uart17.asm -- PIC17C42 echo: every byte received on the USART is
; sent back incremented.  16 MHz, 9600 baud.
;----------------------------------------------------------------
        list    p=17c42
        #include <p17c42.inc>
        __config _XT_OSC & _WDT_OFF & _MC_MODE

BAUD    equ     .25             ; 16MHz/(64*(25+1)) = 9615

        cblock  0x20
        rxbyte
        count
        endc

        org     0
        goto    main
        org     0x20
        goto    periph

        org     0x40
main
        movlb   BANK0
        movlw
        movwf   SPBRG
        movlw   (1<<SPEN)|(1<<CREN)
        movwf   RCSTA
        movlw   (1<<TXEN)
        movwf   TXSTA
        movlb   BANK1
        bsf     PIE, RCIE
        bsf     INTSTA, PEIE
        bcf     CPUSTA, GLINTD  ; enable interrupts
idle    goto    idle

periph
        movlb   BANK1
        btfss   PIR, RCIF
        retfie
        movlb   BANK0
        movfp   RCREG, rxbyte
        incf    rxbyte, f
wait_tx movlb   BANK1
        btfss   PIR, TXIF
        goto    wait_tx
        movlb   BANK0
        movpf   rxbyte, TXREG
        incf    count, f
        retfie

        end
