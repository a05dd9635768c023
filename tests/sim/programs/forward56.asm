; Forward references on the PIC16C56: GOTO, CALL and literals that name
; labels defined further down, in expressions too, all settled in pass 2.
        DEVICE  P16C56

; expect 0x08 = 0x5E    value of a subroutine called before its definition
; expect 0x09 = 0x40    MOVLW TABLE: a later label as a literal
; expect 0x0A = 0x50    MOVLW LAST-START: the distance to a later label
; expect 0x0B = 0xE0    MOVLW FARAWAY>>1
; expect 0x0C = 0x00    a GOTO to a later label jumped over the INCF
; expect 0x0D = 0x33    entry 2 of a table defined later
; expect 0x0E = 0x01    GOTO ENTRY+1 skipped the first INCF of ENTRY
; expect 0x0F = 0xFA    code at 0x1C0 reached by a forward GOTO, which came back
; expect 0x10 = 0x5E    the subroutine's own copy
; expect W = 0x01

VA      EQU     0x08
VB      EQU     0x09
VC      EQU     0x0A
VD      EQU     0x0B
VE      EQU     0x0C
VF      EQU     0x0D
VG      EQU     0x0E
VH      EQU     0x0F
VI      EQU     0x10

        ORG     0x3FF
        GOTO    START
        ORG     0
        GOTO    START

        ORG     0x10
START   CALL    GETA
        MOVWF   VA
        MOVLW   TABLE
        MOVWF   VB
        MOVLW   LAST-START
        MOVWF   VC
        MOVLW   FARAWAY>>1
        MOVWF   VD
        CLRF    VE
        CLRF    VG
        GOTO    OVER
        INCF    VE, F           ; never runs
OVER    GOTO    FARAWAY
BACK    MOVLW   2
        CALL    TABLE
        MOVWF   VF
        GOTO    ENTRY+1
ENTRY   INCF    VG, F           ; skipped
        INCF    VG, F
        MOVF    VG, W
DONE    GOTO    DONE

        ORG     0x40
TABLE   ADDWF   PCL, F
        RETLW   0x11
        RETLW   0x22
        RETLW   0x33

        ORG     0x50
GETA    MOVLW   0x5E
        MOVWF   VI
        RETLW   0x5E

        ORG     0x60
LAST    NOP

        ORG     0x1C0
FARAWAY MOVLW   0xFA
        MOVWF   VH
        GOTO    BACK

        END
