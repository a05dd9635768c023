; A value needed where it stands that names what is never defined is an
; error there, and the name it defines is 0 from then on (a CBLOCK starts
; at 0); one that does not parse leaves the name undefined.
	list	p=16f84
	constant c = nowhere	; E113
	movlw	c		; expect 3000
	variable v = nowhere	; E113
	movlw	v		; expect 3000
w = nowhere			; E113
	movlw	w		; expect 3000
x	equ	nowhere		; E113
	movlw	x		; expect 3000
	constant c2 = 1 +	; E1102
	movlw	c2		; expect 3000 E113
y = (2				; E1102
	movlw	y		; expect 3000 E113
z	equ	1 +		; E1102
	movlw	z		; expect 3000 E113
	cblock	0x20
	r1
	endc
	cblock	nowhere		; E113
	r2
	endc
	movwf	r2		; expect 0080
	end
