; CONFIG NAME=VALUE writes the configuration word from the header's
; settings: the bits a setting leaves alone stay erased (1).
	list	p=16f84a
	#include <p16f84a.inc>
	config	FOSC = XT, WDTE = OFF
	config	PWRTE = ON
	config	CP = OFF
	config			; alone: sets nothing
	movlw	low __CODE_END	; expect 30FF
	movlw	high __CODE_END	; expect 3003
	end
