; A label or constant that the second reading puts elsewhere than the first
; did is a phase error on its line; the names after it are checked again.
	list	p=16f84
	ifndef	DEBUG
	nop
	endif
moved1	nop			; expect 0000 E116
	if	DEBUG
	nop			; expect 0000
	endif
kept	nop			; expect 0000
	goto	moved1		; expect 2801
	fill	0, SIZE		; expect 0000 0000
moved2	nop			; expect 0000 E116
	res	SIZE		; expect 3FFF 3FFF
moved3	nop			; expect 0000 E116
i = 0
	while	i < SIZE
i += 1
	nop			; expect 0000 0000
	endw
moved4	nop			; expect 0000 E116
	cblock	RAM_AT
	reg1, reg2		; E116 E116
	endc
	movwf	reg1		; expect 0080
	constant thrice = DEBUG * 3 ; E116
twice	equ	DEBUG * 2	; E116
	movlw	twice		; expect 3000
	if	var		; E113
	nop
	endif
	if	nowhere		; E113
	nop
	endif
	ifdef	later
	nop			; expect 0000
	endif
	org	ORG_AT
moved5	nop			; expect 0000 E116
	ifndef	DEBUG
later	nop
	endif
DEBUG	equ	1
SIZE	equ	2
RAM_AT	equ	0x20
ORG_AT	equ	0x40
var	set	1
	end
