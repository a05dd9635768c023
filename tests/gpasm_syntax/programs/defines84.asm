; #define with and without parameters, ifdef/ifndef, #undefine
	list	p=16f84
	#include <p16f84.inc>
	__config _XT_OSC & _WDT_OFF & _PWRTE_OFF & _CP_OFF

#define	DEBUG
#define	CLOCK	.4000000
#define	LED1	PORTB,1
#define	LED2	PORTB,2
#define	SETB(reg,bit)	bsf reg,bit
#define	CLRB(reg,bit)	bcf reg,bit
#define	TWICE(x)	((x)*2)
#define	SKIP_IF_ZERO	btfss STATUS,Z

	if CLOCK == .4000000
CYCLE_NS	equ	.1000
	else
CYCLE_NS	equ	.250
	endif

	org	0
	SETB(PORTB,1)
	CLRB(PORTB, 2)
	bsf	LED1
	movlw	TWICE(3)
	movlw	TWICE(3+1)
	movlw	low CYCLE_NS
	movf	0x0C,w
	SKIP_IF_ZERO
	goto	$-2
	ifdef	DEBUG
	movlw	'D'
	endif
	#undefine DEBUG
	ifndef	DEBUG
	movlw	'N'
	endif
	#ifdef	LED2
	nop
	#endif
	end
