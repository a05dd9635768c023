; macro corner cases seen in the wild
	list	p=16f84a
	#include <p16f84a.inc>
	radix	dec

movlf	macro	lit, file	; move literal to file
	movlw	lit
	movwf	file
	endm

clr2	macro	a , b
	clrf	a
	clrf	b
	endm

jnz	MACRO	reg, dest
	movf	reg, f
	btfss	STATUS, Z
	goto	dest
	ENDM

wait	macro	cycles
	local	i, lp
	if cycles > 3
i = (cycles - 1) / 3
	movlw	i
	movwf	delay
lp	decfsz	delay, f
	goto	lp
	else
i = cycles
	while i > 0
	nop
i -= 1
	endw
	endif
	endm

table	macro	n
	local	k
k = 0
	while k < n
tab#v(k)	retlw	k * 3
k += 1
	endw
	endm

both	macro	x
	movlf	x, x_reg
	jnz	x_reg, done
	endm

	cblock	0x0C
	delay
	x_reg
	one, two
	endc

	org	0
	goto	start
start	movlf	10, one
	movlf	'a' , two
	movlf	(3 + 4) * 2, delay
	clr2	one, two
	jnz	one, start
	wait	2
	wait	30
lbl	both	5
	table	4
	goto	tab2
done	goto	$
	end
