; macro_pages57.asm - calls across the four program memory pages of a
; PIC16C57.  A CALL reaches only the page that the PA0 and PA1 bits of
; STATUS select, so a macro sets them before the call and back after it.
; PORTB shows two patterns kept in pages 1 and 2, PORTC the characters of a
; text kept in page 3.
        TITLE   "Page switching on the PIC16C57"
        DEVICE  P16C57

INDEX   EQU     0x08            ; the next character of the text

; Selects program memory page &page (0 to 3) for the next GOTO or CALL.
SELPAGE MACRO   &page
        IF      &page = 0
        BCF     STATUS, PA0
        BCF     STATUS, PA1
        EXITM
        ENDIF
        IF      &page = 1
        BSF     STATUS, PA0
        BCF     STATUS, PA1
        EXITM
        ENDIF
        IF      &page = 2
        BCF     STATUS, PA0
        BSF     STATUS, PA1
        EXITM
        ENDIF
        BSF     STATUS, PA0
        BSF     STATUS, PA1
        ENDM

; Calls &target in page &page from page 0.
FARCALL MACRO   &page, &target
        SELPAGE &page
        CALL    &target
        SELPAGE 0
        ENDM

        ORG     0x7FF           ; the reset vector; PA0 and PA1 start clear
        GOTO    START

        ORG     0
START   CLRW
        TRIS    PORTB
        TRIS    PORTC
        CLRF    INDEX
LOOP
        IRP     &p, 1, 2
        FARCALL &p, PATTERN&p
        MOVWF   PORTB
        ENDM
        MOVF    INDEX, W
        FARCALL 3, TEXT
        MOVWF   PORTC
        INCF    INDEX, F        ; eight characters, then from the start
        MOVLW   7
        ANDWF   INDEX, F
        GOTO    LOOP

        ORG     0x200
PATTERN1 RETLW  0x55

        ORG     0x400
PATTERN2 RETLW  0xAA

        ORG     0x600
TEXT    ADDWF   PCL, F
        IRPC    &c, "PIC16C57"
        RETLW   '&c'
        ENDM

        END
