; Table reads on the PIC16C56 through a computed jump (ADDWF PCL, F) into
; RETLW entries: one table at the start of the program, one at the top of
; the 256 words a CALL reaches.  (gpsim ignores PA0 on the 16C56, so both
; stay in page 0.)
        DEVICE  P16C56

; expect 0x08 = 0x10    entry 0
; expect 0x09 = 0x87    entry 7
; expect 0x0A = 0x3C    entry 3
; expect 0x0B = 0x2A    all eight entries summed: 0x10+0x21+0x32+0x3C+0x45+0x56+0x69+0x87 = 0x22A
; expect 0x0C = 0x02    the carries of that sum
; expect 0x0D = 0xB2    the table at 0xF8, entry 2
; expect 0x0E = 0x00    the loop index counted down
; expect 0x0F = 0x99    a GOTO past the ORG gap after that table
; expect W = 0x99

FIRST   EQU     0x08
LAST    EQU     0x09
THIRD   EQU     0x0A
SUMLO   EQU     0x0B
SUMHI   EQU     0x0C
FAR     EQU     0x0D
INDEX   EQU     0x0E
AFTER   EQU     0x0F

        ORG     0x3FF           ; reset vector of the 1K-word 16C56
        GOTO    START

        ORG     0
        GOTO    START

; A CALL reaches only the first 256 words of a page, and a write to PCL
; clears bit 8, so the table lives low in page 0.
TABLE   ADDWF   PCL, F
        RETLW   0x10
        RETLW   0x21
        RETLW   0x32
        RETLW   0x3C
        RETLW   0x45
        RETLW   0x56
        RETLW   0x69
        RETLW   0x87

START   MOVLW   0
        CALL    TABLE
        MOVWF   FIRST
        MOVLW   7
        CALL    TABLE
        MOVWF   LAST
        MOVLW   3
        CALL    TABLE
        MOVWF   THIRD

        CLRF    SUMLO
        CLRF    SUMHI
        MOVLW   8
        MOVWF   INDEX
SUMUP   DECF    INDEX, W        ; entries 7 down to 0
        CALL    TABLE
        ADDWF   SUMLO, F
        BTFSC   STATUS, C
        INCF    SUMHI, F
        DECFSZ  INDEX, F
        GOTO    SUMUP

        MOVLW   2
        CALL    TABLE2
        MOVWF   FAR
        GOTO    TAIL

        ORG     0xF8
TABLE2  ADDWF   PCL, F
        RETLW   0xB0
        RETLW   0xB1
        RETLW   0xB2
        RETLW   0xB3

        ORG     0x140
TAIL    MOVLW   0x99
        MOVWF   AFTER
DONE    GOTO    DONE

        END
