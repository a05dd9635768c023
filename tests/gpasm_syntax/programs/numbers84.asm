; number formats that turn up in real code
	list	p=16f84a, r=hex
	#include <p16f84a.inc>

	org	0
	movlw	0FFh
	movlw	0FFH
	movlw	0xff
	movlw	0XFF
	movlw	H'ff'
	movlw	h'FF'
	movlw	D'255'
	movlw	d'10'
	movlw	.255
	movlw	B'1010'
	movlw	b'1010'
	movlw	O'17'
	movlw	o'17'
	movlw	A'a'
	movlw	'a'+1
	movlw	'\n'
	movlw	'\''
	movlw	low(-1)
	movlw	high(0x1234)
	movlw	LOW 0x1234
	movlw	(2+3)*4
	movlw	2+3*4
	movlw	10/3
	movlw	10%3
	movlw	1<<4
	movlw	0x80>>3
	movlw	0xF0|0x0F
	movlw	0xF0&0x3C
	movlw	0xF0^0xFF
	movlw	~0x0F
	movlw	-1
	movlw	!0
	movlw	5==5
	movlw	5!=5
	movlw	3<4
	movlw	3>=4
	movlw	1&&0
	movlw	1||0
	radix	dec
	movlw	10
	movlw	0x10
	movlw	10h
	movlw	1010b
	movlw	17o
	movlw	17q
	radix	oct
	movlw	17
	radix	hex
	movlw	10
	end
