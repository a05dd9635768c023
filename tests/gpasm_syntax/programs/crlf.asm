	list p=16f84a
	#include <p16f84a.inc>
#define LED PORTB,0 ; the LED
	org 0
start	bsf LED
	movlw "A"
	dt "hi",0
	goto start
	end
