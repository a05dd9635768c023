;====================================================================
;  rs232rx84a.asm : software UART receiver and transmitter, 2400 baud
;  RX on RB0/INT (falling edge starts a byte), TX on RA2.
;  Received characters are echoed in upper case.
;  PIC16F84A, 4.000 MHz crystal
;====================================================================
		list	p=16F84A
		#include "P16F84A.INC"
		__CONFIG _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
		errorlevel -302, -305

#define		TX	PORTA,2
#define		RX	PORTB,0
CLOCK		equ	.4000000
BAUD		equ	.2400
BITTIME		equ	CLOCK/4/BAUD		; cycles per bit = 416
BITLOOP		equ	(BITTIME-.10)/3		; 3-cycle loop count

		cblock	0x0C
		w_save
		s_save
		rxbyte
		txbyte
		bits
		dly
		flags
		endc
#define		GOTBYTE	flags,0

		org	0x00
		goto	start
		org	0x04
		goto	isr

;--- wait one bit time --------------------------------------------
bitwait		movlw	BITLOOP
		movwf	dly
bw1		decfsz	dly
		goto	bw1
		return

;--- wait half a bit -------------------------------------------------
halfwait	movlw	BITLOOP/2
		movwf	dly
hw1		decfsz	dly
		goto	hw1
		return

;--- send txbyte, 8N1 -------------------------------------------
putc		movwf	txbyte
		movlw	.8
		movwf	bits
		bcf	TX
		call	bitwait
pc1		rrf	txbyte
		btfss	STATUS,C
		bcf	TX
		btfsc	STATUS,C
		bsf	TX
		call	bitwait
		decfsz	bits
		goto	pc1
		bsf	TX
		call	bitwait
		return

;--- interrupt: a start bit ---------------------------------------
isr		movwf	w_save
		swapf	STATUS,W
		movwf	s_save
		btfss	INTCON,INTF
		goto	isr_out
		call	halfwait
		btfsc	RX			; still low? else a glitch
		goto	isr_clr
		movlw	.8
		movwf	bits
		clrf	rxbyte
ib1		call	bitwait
		bcf	STATUS,C
		btfsc	RX
		bsf	STATUS,C
		rrf	rxbyte
		decfsz	bits
		goto	ib1
		call	bitwait			; stop bit
		bsf	GOTBYTE
isr_clr		bcf	INTCON,INTF
isr_out		swapf	s_save,W
		movwf	STATUS
		swapf	w_save
		swapf	w_save,W
		retfie

;--- main --------------------------------------------------------
start		bsf	TX
		bsf	STATUS,RP0
		bcf	TRISA,2
		bcf	OPTION_REG,INTEDG	; falling edge
		bcf	STATUS,RP0
		clrf	flags
		bcf	INTCON,INTF
		bsf	INTCON,INTE
		bsf	INTCON,GIE
		movlw	'>'
		call	putc

wait		btfss	GOTBYTE
		goto	wait
		bcf	GOTBYTE
		movf	rxbyte,W
		sublw	'z'			; 'z' - c
		btfss	STATUS,C
		goto	echo			; above 'z'
		movf	rxbyte,W
		sublw	'a'-1
		btfsc	STATUS,C
		goto	echo			; below 'a'
		movlw	'a'-'A'
		subwf	rxbyte
echo		movf	rxbyte,W
		call	putc
		goto	wait

		end
