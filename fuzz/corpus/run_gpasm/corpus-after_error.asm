; A program with errors is still read to its end: what the second pass
; finds on the other lines is reported too.
	list	p=16f877
	movlw	undefined1	; expect 3000 E113
	movwf	reg		; expect 008C M302
	nopp			; E181
	bsf	reg, 1		; expect 148C M302
	movlw	big		; expect 30FF W202
	call	far		; expect 2000
	goto	far		; expect 2800
	addlw	1 2		; E1102
	dw	big * 0x100	; expect 3F00 M303
	org	0x800
far	return			; expect 0008
reg	equ	0x8C
big	equ	0x1FF
	end
