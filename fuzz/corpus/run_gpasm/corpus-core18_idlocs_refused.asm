; What the PIC18's ID bytes refuse: IDLOCS of an expression, or past the
; last ID byte; __IDLOCS of an address that does not follow the one before,
; and of a byte written already.
	list	p=18f4550
	include	"p18f4550.inc"

	idlocs	1 + 2		; E124
	idlocs	-1		; E124
	idlocs	1, 2, 3, 4, 5, 6
	idlocs	7, 8
	idlocs	9		; E126
	__idlocs	_IDLOC2, 1 ; E118
	__idlocs	_IDLOC1, 1 ; expect 0101 E175 E118
	end
