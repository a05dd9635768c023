; Directives: processor, listing options, symbols of every kind, CBLOCK,
; text macros, message control, configuration and memory.
	list	p=16c71, r=dec, f=inhx32, n=0, c=132, st=on, mm=off, x=on, t=off, w=0, b=8
	processor 16c71
	include	<p16c71.inc>
; EQU, SET and the assignments; symbols are case-sensitive.
ten	equ	10
Ten	equ	11
k	set	1
k	set	k + 1
	movlw	ten		; expect 300A
	movlw	Ten		; expect 300B
	movlw	k		; expect 3002
	variable v1 = 3, v2, v3=4
	constant c1 = 5, c2 = 6
	movlw	v1		; expect 3003
	movlw	v2		; expect 3000
v1 = v1 * 2
v1 += 1
v1 -= 2
v1 *= 3
v1 /= 2
v1 %= 4
v1 <<= 3
v1 >>= 1
v1 &= 7
v1 |= 8
v1 ^= 1
v1 ++
v1 --
v2 = c1 + c2
	movlw	v1		; expect 300D
	movlw	v2		; expect 300B
	movlw	v3		; expect 3004
; Labels, with or without a colon; names built with #v().
lab:	movlw	lab		; expect 3008
lab2	movlw	lab2		; expect 3009
lbl_#v(k*5) equ 9
	movlw	lbl_10		; expect 3009
; CBLOCK: one address per name, name:n reserves n; without an operand it
; goes on where the last one stopped.
	cblock	0x0C
	c_a, c_b:2
	c_c
	endc
	cblock
	c_d
	endc
	movlw	c_a		; expect 300C
	movlw	c_b		; expect 300D
	movlw	c_c		; expect 300F
	movlw	c_d		; expect 3010
; Text macros.
#define LED PORTB,3
#define ADD(a,b) a+b
#define ON
	bsf	LED		; expect 1586
	movlw	ADD(2,3) * 2	; expect 3008
	#ifdef	ON
	movlw	1		; expect 3001
	#endif
	#undefine ON
	ifndef	ON
	movlw	2		; expect 3002
	endif
; Messages and their control.
	errorlevel -302
	movwf	TRISB		; expect 0086
	errorlevel +302
	movwf	TRISB		; expect 0086 M302
	errorlevel 2
	movwf	TRISB		; expect 0086
	movlw	300		; expect 302C
	errorlevel 0
	messg	"a user message" ; M301
; Listing control.
	title	"Title"
	subtitle "Subtitle"
	page
	space	2
	expand
	noexpand
	nolist
	list
	list	wrap, l=60, L=abc
	list	nowrap, free, fixed, n=5+5, m=0x2300, t=on
dotset	.set	5
dotset	.SET	dotset + 2
	movlw	dotset		; expect 3007
; In column 1: the processor, file, listing and conditional directives and
; CBLOCK as programs write them there, in silence; the others with 205.
list
errorlevel +302
title "directives"
subtitle "in column 1"
processor 16c71
include <p16c71.inc>
cblock 0x30
col1
endc
if 1
else
endif
ifdef col1
endif
radix dec			; W205
space				; W205
while 0				; W205
endw				; W205
nop1	macro
	nop
endm				; W205
; Configuration, ID locations and RAM limits.
	__idlocs 0x1234		; expect 0001 0002 0003 0004
	__config _XT_OSC & _WDT_OFF & _PWRTE_ON ; expect 3FF9
	__badram 0x0C
	movwf	0x0C		; expect 008C W219
	org	0x100
	movlw	2		; expect 3002
	end
	movlw	3
garbage after the end is not read
