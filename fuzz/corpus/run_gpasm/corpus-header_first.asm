; The processor's header included before the LIST that selects the
; processor, as some programs have it: the header's check of the processor
; is satisfied by the LIST below it, and its bad RAM holds.
	#include <p16f84a.inc>
	list	p=16f84a
	__config _XT_OSC & _WDT_OFF ; expect 3FF9
	bsf	STATUS,RP0	; expect 1683
	clrf	TRISB		; expect 0186 M302
	movwf	0x50		; expect 00D0 W219
	movwf	0x4F		; expect 00CF
	end
