; What the PIC18's extended instruction set refuses, with -y: an offset
; beyond the access bank's low part or of $, [k] where no register is
; written, MOVSF and MOVSS offsets without their brackets, ADDFSR and
; SUBFSR of FSR 3 or a literal beyond 6 bits, moves into PCL or the top of
; the return stack, operands missing or too many.
	list	p=18f4550
	include	"p18f4550.inc"

	addwf	[0x60], F	; expect 2660 E126
	clrf	[0xFF]		; expect 6AFF E126 M1301
	bsf	[-1], 0		; expect 80FF E126 W219 M302
	clrf	[$]		; expect 6A06 E170 M1301
	addwf	[$ - $], F	; expect 2600 E170
	movff	[0x10], 0x20	; expect C010 F020 E108
	movff	0x10, [0x20]	; expect C010 F020 E108
	movlw	[0x10]		; expect 0E10 E108
	lfsr	0, [0x10]	; expect EE00 F010 E108
	goto	[0x10]		; expect EF08 F000 E108
	bra	[2]		; expect D7F2 E108
	return	[1]		; expect 0013 E108
	pushl	[1]		; expect EA01 E108
	addfsr	[1], 1		; expect e841 E108
	movsf	0x10, 0x123	; expect EB10 F123 E168
	movsf	[0x10], [0x10]	; expect EB10 F010 E108
	movss	0x10, 0x20	; expect EB90 F020 E168 E168
	movss	[0x10], 0x20	; expect EB90 F020 E168
	movsf	[1] + 1, 2	; expect EB02 F002 E168
	addfsr	3, 1		; expect E8C1 E126
	addfsr	-1, 1		; expect E8C1 E126
	addfsr	0, 0x40		; expect e800 E126
	addfsr	0, -1		; expect E83F E126
	subfsr	3, 0		; expect E9C0 E126
	subfsr	2, 0x40		; expect e980 E126
	movsf	[0x10], PCL	; expect EB10 FFF9 E181
	movsf	[0x10], TOSU	; expect EB10 FFFF E181
	movsf	[0x10], 0xFFE	; expect EB10 FFFE E181
	movsf	[0x10]		; E128
	movsf	[0x10], 0x123, 1 ; E127
	movss	[1]		; E128
	movss	[1], [2], 3	; E127
	addfsr	1		; E128
	addfsr	1, 2, 3		; E127
	addulnk			; E128
	pushl			; E128
	addwf	[0x10		; E1102
	addwf	0x10]		; E1102
	btg	0xF29, [0xAFC]	; expect 7829 E126 W202 W219 M302
	retfie	[0x42B]		; expect 0011 E108 W202
	movlw	[1], 2		; E127
	movsf	0x10, 0x20, 3	; E127
	end
