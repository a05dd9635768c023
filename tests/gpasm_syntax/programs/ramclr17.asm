; PIC17C42: clear general purpose RAM 0x20..0xFF through INDF0/FSR0,
; with the auto-increment of FSR0 (ALUSTA FS1:FS0 = 01)
	list	p=17c42
	#include <p17c42.inc>
	__config _XT_OSC & _WDT_OFF & _MC_MODE

	org	0
	goto	start
	org	0x40
start	movlw	0x20
	movwf	FSR0
	bcf	ALUSTA, FS1
	bsf	ALUSTA, FS0	; FSR0 post-increments
clr	clrf	INDF0, f
	movlw	0xFF
	cpfseq	FSR0
	goto	clr
	clrf	INDF0, f	; the last one
	; copy a table of 4 words from program memory to 0x30..0x37
	movlw	high tab
	movwf	TBLPTRH
	movlw	low tab
	movwf	TBLPTRL
	movlw	0x30
	movwf	FSR0
	movlw	4
	movwf	0x20
	tablrd	0, 1, WREG	; prime the latch
cp	tlrd	0, INDF0
	tlrd	1, INDF0
	tablrd	0, 1, WREG
	decfsz	0x20, f
	goto	cp
	goto	$
tab	dw	0x1234, 0x5678, 0x9ABC, 0xDEF0
	end
