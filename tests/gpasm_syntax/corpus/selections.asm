; Bank and page selection: after a skip instruction, which passes over the
; selection's first instruction only, and past the end of program memory,
; where gpasm tells of the jumps' words but not of the selections'.  And
; the messages of one statement, each as often as gpasm gives it.
	list	p=16f877a
	btfsc	3,0		; expect 1803
	banksel	0x80		; expect 1683 1303 W1201
	btfss	3,0		; expect 1C03
	pagesel	0x800		; expect 158A 120A W1201
	btfsc	3,0		; expect 1803
	bankisel 0x100		; expect 1783 W1201
	btfsc	3,0		; expect 1803
	pageselw 0		; expect 3000 008A W1201
	btfsc	3,0		; expect 1803
	lgoto	0x800		; expect 158A 120A 2800 W1201
	btfsc	3,0		; expect 1803
	lcall	0x800		; expect 158A 120A 2000 W1201
; Only the statement right after the skip: a label or a comment line
; between them changes nothing, a CBLOCK neither.
	btfsc	3,0		; expect 1803
skipped
	banksel	0x80		; expect 1683 1303 W1201
	btfsc	3,0		; expect 1803
; a comment
	banksel	0x80		; expect 1683 1303 W1201
	btfsc	3,0		; expect 1803
	cblock	0x20
	first, second:2
	endc
	pagesel	0		; expect 118A 120A W1201
	btfsc	3,0		; expect 1803
	banksel	0x80		; expect 1683 1303 W1201
	banksel	0x80		; expect 1683 1303
; A conditional, a #define, an INCLUDE or an assignment between them ends it.
	btfsc	3,0		; expect 1803
	if 1
	banksel	0x80		; expect 1683 1303
	endif
	btfsc	3,0		; expect 1803
#define	NEXT	0
	banksel	0x80		; expect 1683 1303
	btfsc	3,0		; expect 1803
	include	"p16f877a.inc"
	banksel	0x80		; expect 1683 1303
	variable v
	btfsc	3,0		; expect 1803
v = 1
	banksel	0x80		; expect 1683 1303
	btfsc	3,0		; expect 1803
v += 1
	banksel	0x80		; expect 1683 1303
	btfsc	3,0		; expect 1803
	movlw	1		; expect 3001
	banksel	0x80		; expect 1683 1303
	decfsz	0x20,1		; expect 0BA0
	banksel	0x80		; expect 1683 1303
; Past program memory (0x2000 on): only the jumps' own words draw 220.
; Each word's messages come in turn: what its values raise, then where it
; lies.
	org	0x1FFF
	dw	0x7FFF, 0x7FFF	; expect 3FFF 3FFF M303 M303 W220
	banksel	0x80		; expect 1683 1303
	bankisel 0x100		; expect 1783
	pagesel	0x800		; expect 158A 120A
	pageselw 0		; expect 3000 008A
	lgoto	0x800		; expect 158A 120A 2800 W220
	lcall	0x800		; expect 158A 120A 2000 W220
	bz	0		; expect 1903 2800 W220 W220
	fill	(tris 0x86), 2	; expect 0066 0066 W224 M302 W220 W224 M302 W220
	dw	wide		; expect 3FFF M303 W220
	movf	0x85, 2		; expect 0805 W202 M302 W220
	bsf	0x1FF, 8	; expect 147F W202 M302 W220
; Every message of one statement is shown, the ninth and tenth too.
	org	0x100
	dw	-1, -1, -1, -1, -1, -1, -1, -1, -1, -1 ; M303 M303 M303 M303 M303 M303 M303 M303 M303 M303
wide	equ	0x7FFF
	end
