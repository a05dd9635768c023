; The configuration word takes its address where __CONFIG stands: code
; there after it, or a second __CONFIG, overwrites it.  (gpasm reports the
; code only while no error came before, so the file has no other.)
	list	p=16f84a
	__config 0x3FF1		; expect 3FF1
	org	0x2006
	nop			; expect 0000 W220
	nop			; expect 0000 E118 W220
	__config 0x3FF2		; expect 3FF2 E118
	end
