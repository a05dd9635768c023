; REPT with a count, with 0 and with a negative count; IRP with an item in
; angle brackets and a comment after the list; IRPC over a text holding a
; quote.
        DEVICE  P16C54
COUNT   EQU     2
        REPT    COUNT+1
        NOP
        CLRW
        ENDM
        REPT    0
        SLEEP
        ENDM
        REPT    -3
        SLEEP
        ENDM
        IRP     &v, <1,2>, 3 ; two items, not three
        DATA    "&v"
        ENDM
        IRPC    &c, "a'b"
        RETLW   '&c'
        ENDM
        END
