; Faulty repeat block headers are errors of the header line; the block is
; still collected up to its ENDM and produces nothing.  An IRP list of 22
; items makes 21 repetitions, reported; the placeholder is matched with its
; case.
        DEVICE  P16C54
        IRP     x, a
        NOP
        ENDM
        IRPC    &c
        CLRW
        ENDM
        REPT    LATER
        SLEEP
        ENDM
        IRP     &v, 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22
        RETLW   &v
        ENDM
        IRP     &r, 8
        CLRF    &R
        ENDM
        END
