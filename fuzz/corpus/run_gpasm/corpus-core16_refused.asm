; The 17C4x lines gpasm refuses: LCALL takes the low byte of an address
; that must fit 16 bits, and CONFIG has no settings to name on the part.
	list	p=17c42
	lcall	-1		; expect B7FF E126
	lcall	0x10000		; expect B700 E126
	lcall	0xFFFF		; expect B7FF
	goto	-1		; expect DFFF
	config	WDT=OFF		; E181
	idlocs	1		; E1501
	end
