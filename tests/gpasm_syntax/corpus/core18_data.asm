; The PIC18's data on the PIC18F4550: bytes packed low byte first and
; padded to a word in program memory, DW and DATA two bytes a value, DT
; RETLWs, RES and FILL counted in bytes.
	list	p=18f4550
	include	"p18f4550.inc"

	org	0
	db	1, 2, 3		; expect 0201 0003
	db	7		; expect 0007
	db	"hello", 0	; expect 6568 6C6C 006F
	db	"a", 1, 0x1FF	; expect 0161 00FF W202
	de	4, 5		; expect 0504
	dw	0x1234, 0xABCD, later ; expect 1234 ABCD 0036
	data	1, 2		; expect 0001 0002
	data	"ab", "c"	; expect 6261 0063
	dt	1, 2, "x"	; expect 0C01 0C02 0C78
	fill	0x1234, 4	; expect 1234 1234
	res	4		; expect FFFF FFFF
	fill	(nop), 6	; expect 0000 0000 0000
table	data	later		; expect 0036
later	nop			; expect 0000
	org	0x100
	db	later		; expect 0036
	db	-1, 0x100	; expect 00FF W202 W202
	de	0x100		; expect 0000 W202
	dw	0x10000, -1	; expect 0000 FFFF
	org	0x200000
	db	1, 2		; expect 0201 W220 W220
	org	0x300008
	dw	0x1234		; expect 1234 W220
	org	0x400
	db	"", 0x96	; expect 0096
	db	1, "", 2	; expect 0201
	de	"", 5		; expect 0005
	db	5, bigger, 6	; expect FF05 0006 W202
	db	"ab", 0x100, bigger ; expect 6261 FF00 W202 W202
	de	bigger, 0x100	; expect 00FF W202 W202
bigger	equ	0x1FF
	end
