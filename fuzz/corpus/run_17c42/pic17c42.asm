;  PIC17C42: 16-bit words and table reads
        ORG     0
        GOTO    START
START   MOVLW   0x12
        MOVWF   0x20
        ADDWF   0x20, 1
        MOVFP   0x20, WREG
        MOVPF   WREG, 0x21
        TABLRD  0, 1, 0x22
        TABLWT  1, 0, 0x23
        TLRD    1, 0x24
        BTG     0x25, 3
        LCALL   0x40
        MOVLB   2
        CPFSEQ  0x26
        CALL    START
        NOP
        END
