;------------------------------------------------------------------
; morse84a.asm -- sends a message in Morse code on RB7 (keying) and
; a sidetone on RB6.  The message table is long and is placed at
; 0x2F0 so that it crosses a 256-word boundary: the lookup adds the
; index to the table address with a carry into PCLATH.
;------------------------------------------------------------------
	list	p=16f84a
	include	<p16f84a.inc>
	__config _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
	errorlevel -302
	radix	dec

#define	KEY	PORTB,7
#define	TONE	PORTB,6
DOT_MS	equ	60

	cblock	0x0C
	idx
	code
	len
	ms
	cyc
	tmp
	endc

; table read with a 16-bit address: W = table[idx]
TABLE_READ	macro	table, index
	movlw	high table
	movwf	PCLATH
	movlw	low table
	addwf	index, w
	btfsc	STATUS, C
	incf	PCLATH, f
	call	do_jump
	endm

	org	0
	goto	init

do_jump	movwf	PCL		; PCLATH already set

;--- key down for W dot lengths, with tone ----------------------------
keydown	movwf	len
kd1	bsf	KEY
	movlw	DOT_MS
	movwf	ms
kd2	movlw	125		; 1 ms of 4 kHz-ish tone
	movwf	cyc
kd3	movlw	b'01000000'
	xorwf	PORTB, f
	decfsz	cyc, f
	goto	kd3
	decfsz	ms, f
	goto	kd2
	decfsz	len, f
	goto	kd1
	bcf	KEY
	bcf	TONE
	return

;--- silence for W dot lengths -------------------------------------
gap	movwf	len
g1	movlw	DOT_MS
	movwf	ms
g2	movlw	250
	movwf	cyc
g3	nop
	decfsz	cyc, f
	goto	g3
	decfsz	ms, f
	goto	g2
	decfsz	len, f
	goto	g1
	return

;--- send one letter: code has the elements, high bit first, ended by
;    a 1 marker: e.g. A = .- = b'01100000' (0 = dot, 1 = dash)
letter	movwf	code
	movlw	8
	movwf	tmp
l_find	rlf	code, f		; drop leading zeros up to the marker
	btfsc	STATUS, C
	goto	l_elem
	decfsz	tmp, f
	goto	l_find
	return
l_elem	decf	tmp, f
	btfsc	STATUS, Z
	goto	l_end
	rlf	code, f
	movlw	1
	btfsc	STATUS, C
	movlw	3
	call	keydown
	movlw	1
	call	gap
	goto	l_elem
l_end	movlw	2
	call	gap
	return

init	clrf	PORTB
	bsf	STATUS, RP0
	movlw	b'00111111'
	movwf	TRISB
	bcf	STATUS, RP0
	clrf	idx

main	TABLE_READ	message, idx
	clrf	PCLATH
	iorlw	0
	btfsc	STATUS, Z
	goto	repeat
	xorlw	' '
	btfsc	STATUS, Z
	goto	spc
	xorlw	' '
	call	letter
	incf	idx, f
	goto	main
spc	movlw	4
	call	gap
	incf	idx, f
	goto	main
repeat	clrf	idx
	movlw	10
	call	gap
	goto	main

	org	0x2F0
; letters as marker + elements: marker bit then elements left aligned
M_C	equ	b'00011010'	; -.-.
M_Q	equ	b'00011101'	; --.-
M_D	equ	b'00001100'	; -..
M_E	equ	b'00000010'	; .
M_F	equ	b'00010010'	; ..-.
M_P	equ	b'00010110'	; .--.
M_I	equ	b'00000100'	; ..
M_M	equ	b'00000111'	; --
M_A	equ	b'00000101'	; .-
message
	dt	M_C, M_Q, M_C, M_Q, ' ', M_D, M_E, ' '
	dt	M_P, M_I, M_C, M_M, M_A, M_C, ' ', M_P, M_I, M_C, M_M, M_A, M_C, ' '
	dt	M_C, M_Q, M_C, M_Q, ' ', M_D, M_E, ' '
	dt	M_P, M_I, M_C, M_M, M_A, M_C, ' ', M_P, M_I, M_C, M_M, M_A, M_C, ' '
	retlw	0
	end
