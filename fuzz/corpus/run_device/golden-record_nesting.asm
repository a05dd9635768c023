; A RECORD inside a record body opens a nested record; a fifth open record
; is refused.
        DEVICE  P16C54
R1      RECORD
A       DATA
R2      RECORD
B       DATA
R3      RECORD
C       DATA
R4      RECORD
D       DATA
R5      RECORD
E       DATA
        ENDR
F       DATA
        ENDR
G       DATA
        ENDR
H       DATA
        ENDR
        END
