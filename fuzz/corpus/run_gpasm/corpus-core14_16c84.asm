; The 16C84 without its header: the top of RAM gpasm knows of it, lower
; than the header's __MAXRAM, and no bad RAM.
	list	p=16c84
	movwf	0x30		; expect 00B0
	movwf	0x7F		; expect 00FF
	movwf	0x8B		; expect 008B M302
	movwf	0x8C		; expect 008C W219 M302
	movwf	0xAF		; expect 00AF W219 M302
	end
