; Labels, constants, variables and macro names written after column 1, as
; MPASM took them (its warning 207); gpasm 1.4 wants them in column 1.
	list	p=16f84a
	#include <p16f84a.inc>
  count	equ	0x20			; W207 gpasm: count	equ	0x20
  limit	EQU	.10			; W207 gpasm: limit	EQU	.10
  step	set	2			; W207 gpasm: step	set	2
  step	=	step + 1		; W207 gpasm: step	=	step + 1
    delay	macro	n		; W207 gpasm: delay	macro	n
	movlw	n
	movwf	count
	endm
	org	0
  start	movlw	limit			; W207 gpasm: start	movlw	limit
  again:	decfsz	count, f	; W207 gpasm: again:	decfsz	count, f
	goto	again
  done:					; W207 gpasm: done:
	delay	step
	Movwf	PORTB			; M302
	goto	start
	end
