; RECORD, FIELD and ENUM expand into EQU lines; entry comments keep their
; trailing blanks, and AT or NAMED in a header's comment is only comment.
        DEVICE  P16C54
REG     RECORD AT 0x20 NAMED BASE ; the register block
A       DATA
B       DATA DUP 3      ; three words   
C       DATA
ALIAS   DATA $
D       DATA
E       DATA ($+2)
        FIELD READY 1
        ENDR
PLAIN   RECORD ; AT home
X       DATA
        ENDR
FLAGS   FIELD A 1, B 2, C 3
COLORS  ENUM
RED     = 1
  GREEN = COLORS_RED+1 ; indented 	 
; a comment inside
        ENDE
        MOVLW   REG.C+COLORS_GREEN
        END
