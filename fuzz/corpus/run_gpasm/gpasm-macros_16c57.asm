; macros_16c57.asm - macros with parameters, LOCAL labels, EXITM and WHILE,
; and calls across the pages of a PIC16C57 (12-bit core, gpasm syntax).
; It leaves 30, the sum of the first five squares, in register 0x08.
	list	p=16c57, r=dec
	include	<p16c57.inc>
	__config _RC_OSC & _WDT_OFF & _CP_OFF

	cblock	0x08
	total			; the sum the table adds up
	index
	ticks
	endc

; Stores a literal in a register.
store	macro	reg, value
	movlw	value
	movwf	reg
	endm

; Waits `loops` x 3 cycles; nothing for 0 loops.
pause	macro	loops
	local	again
	if loops == 0
	exitm
	endif
	store	ticks, loops
again	decfsz	ticks,f
	goto	again
	endm

; A table of `count` RETLW entries, k * k each.
squares	macro	count
	variable k
k = 0
	while k < count
	retlw	k * k
k += 1
	endw
	endm

	org	0x7FF		; the reset vector
	goto	start

	org	0
start	clrf	total
	clrf	index
sum	movf	index,w
	lcall	square		; on page 1: the page bits are set around the call
	pagesel	sum
	addwf	total,f
	incf	index,f
	movlw	5
	subwf	index,w
	btfss	STATUS,Z
	goto	sum		; total = 0 + 1 + 4 + 9 + 16 = 30
	pause	0
	pause	10
	pagesel	done
	goto	done

	org	0x200
square	addwf	PCL,f
	squares	5

	org	0x400
done	goto	done

	end
