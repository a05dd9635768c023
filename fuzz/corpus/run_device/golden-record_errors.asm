; The errors of the data layout declarations.
        DEVICE  P16C54
REG     RECORD NAMED BASE AT 5
Q       DATA
X       DATA 5
Y       RES  1
        ENDR
        FIELD Z 1
BITS    FIELD A 1, B
BITS2   FIELD A x
COLORS  ENUM
BLUE    =
RED     EQU 1
        ENDE
        END
