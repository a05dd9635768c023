; odd things people do
	title	"odd things"
	subtitle "part one"
	list	p=16f84a, r=dec, n=0, c=132, st=off
	include p16f84a.inc
	ifndef	__16F84A
	error	"wrong processor selected"
	endif
	__config 0x3FF1
	__idlocs 0x1234

Indented:	nop
_start	clrw
.local1	nop
loop?	nop
Label2:
	goto	Label2
	Movlw	10
	MOVWF	0x0C
	movwf	0x0D
	addwf	0x0C,W
	addwf	0x0C,F
	addwf	0x0C,0
	addwf	0x0C,1
	tris	PORTB
	option
	clrwdt
	messg	"building odd1"
	END
