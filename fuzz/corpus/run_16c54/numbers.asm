        MOVLW   0x1F
        MOVLW   1Fh
        MOVLW   h'1F'
        MOVLW   b'0101'
        MOVLW   101b
        MOVLW   17q
        MOVLW   o'17'
        MOVLW   \17
        MOVLW   d'99'
        MOVLW   'A'
        MOVLW   ''''
        MOVLW   #5
        MOVLW   ~1 + -2 * 3 / 4 % 5 & 6 | 7 ^ 8 << 1 >> 2
        MOVLW   $
        END
