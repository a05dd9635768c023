; The PIC12F508: the 12-bit core of the 8-pin parts, with the names of its
; header, its calibration word and TRIS GPIO.
	list	p=12f508
	#include <p12f508.inc>
	__config _IntRC_OSC & _WDT_OFF & _CP_OFF & _MCLRE_OFF ; expect 0FEA
	org	0
	movwf	OSCCAL		; expect 0025
	movlw	~(1 << GP2)	; expect 0CFB
	tris	GPIO		; expect 0006
	movlw	b'11000111'	; expect 0CC7
	option			; expect 0002
	clrf	GPIO		; expect 0066
	cblock	0x07
	count
	flags
	endc
main	bsf	GPIO,GP2	; expect 0546
	call	wait		; expect 090C
	bcf	GPIO,GP2	; expect 0446
	btfss	STATUS,GPWUF	; expect 07E3
	goto	main		; expect 0A06
	sleep			; expect 0003
wait	decfsz	count,f		; expect 02E7
	goto	wait		; expect 0A0C
	retlw	0		; expect 0800
	movlw	256		; expect 0C56 W202
	bsf	flags,8		; expect 0508 W202
	movwf	0x20		; expect 0020 W219
	tris	7		; expect 0007
	tris	0x85		; expect 0005 W219
	tris	-1		; expect 0007 W219
	end
