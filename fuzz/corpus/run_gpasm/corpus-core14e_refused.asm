; What the enhanced mid-range core refuses: branches out of reach,
; pointers that name no file select register, indexes past -32 to 31.
	list	p=16f1823, r=dec
	include	p16f1823.inc
here	bra	here + 257	; expect 3300 E126
	bra	here - 255	; expect 32FF E126
	addfsr	0, 5		; E126
	addfsr	INDF1, 3	; E126
	addfsr	FSR0, 32	; expect 3120 E126
	addfsr	FSR1, -33	; expect 315F E126
	moviw	++5		; E124
	movwi	3[2]		; E124
	moviw	7		; E124
	moviw	32[FSR0]	; E126
	movwi	-33[FSR1]	; E126
	moviw	[FSR0]		; expect 3F00 E108
	moviw			; E128
	moviw	++FSR0, 1	; E124
	moviw	FSR0+1		; E124
	bra			; E128
	addfsr	FSR0		; E128
	nop			; expect 0000
	end
