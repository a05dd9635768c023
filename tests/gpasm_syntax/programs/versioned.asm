	list	p=16f84a
	#include <p16f84a.inc>
	#include "inc/defs.inc"
	org	0
	LED_ON
	movlw	VERSION
	if $ > 0x3FF
	error	"program too big"
	endif
	messg	"version #v(VERSION) built"
	fill	(goto $), 3
	fill	0x3FFF, 2
	expand
	LED_ON
	noexpand
	LED_ON
	page
	space	2
	movlw	high $
	movlw	low $
	dt	"v#v(VERSION)"
	end
