; A configuration word wider than the core keeps its low bits.
	list	p=16f84a
	__config 0x1ffff	; expect 3FFF M303
	end
