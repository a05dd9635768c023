; __CONFIG on the PIC18F452: without an address it writes the first byte of
; the configuration area, 0x300000, though the part has no such byte; a
; value keeps its low byte, warned of above 0xFF; a byte set again takes
; the later value in silence; a value named further down.  And the ID
; bytes: IDLOCS lays values and strings one after another from 0x200000,
; on from where the last one stopped, and leaves out what does not fit.
	list	p=18f452
	include	"p18f452.inc"

	__config	0x1234	; W212 W212 W202
	__config	_CONFIG2L, -1 ; W212
	__config	_CONFIG2H, 0x100 ; expect 00FF W212 W202
	__config	_CONFIG4L, later ; expect FFFF W212 W202
	__config	_CONFIG3H, 0x01 ; expect 01FF W212
	__config	_CONFIG3H, 0x00 ; expect 00FF W212
	idlocs	1, "ab"
	idlocs	0x1FF, later, 6, 7, 8, 9 ; expect FF62 M304 M304 W231
	org	0
	nop			; expect 0000
later	equ	0x1FF
	end
