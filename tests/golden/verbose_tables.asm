; code 5 -- VERBOSE: label and symbol tables, wrapped by width
        VERBOSE
ONE     NOP
TWO     NOP
THREE   NOP
FOUR    NOP
five    NOP
A_RATHER_LONG_NAME_1 EQU 1
A_RATHER_LONG_NAME_2 EQU 2
A_RATHER_LONG_NAME_3 EQU 3
A_RATHER_LONG_NAME_4 SET 4
A_RATHER_LONG_NAME_4 SET 5
short   EQU     6
        END
