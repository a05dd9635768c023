; uart_16f877a.asm - a PIC16F877A at 4 MHz that sends a greeting at 9600
; baud on its USART, then echoes every byte it receives, counting them on
; PORTB.  The receive interrupt saves and restores W, STATUS and PCLATH in
; the common RAM, as the data sheet shows, and the greeting's table lies
; in page 1, reached with PAGESEL.
	list	p=16f877a
	#include <p16f877a.inc>
	__config _CP_OFF & _DEBUG_OFF & _WRT_OFF & _CPD_OFF & _LVP_OFF & _BODEN_ON & _PWRTE_ON & _WDT_OFF & _XT_OSC
	errorlevel -302		; the bank of each register is selected with BANKSEL

	cblock	0x70		; common RAM: seen from every bank
	w_temp
	status_temp
	pclath_temp
	endc

	cblock	0x20
	index			; the next character of the greeting
	received		; bytes received so far
	endc

	org	0
	pagesel	start
	goto	start

	org	4
	movwf	w_temp
	swapf	STATUS,w
	clrf	STATUS		; bank 0
	movwf	status_temp
	movf	PCLATH,w
	movwf	pclath_temp
	clrf	PCLATH
	btfss	PIR1,RCIF
	goto	restore
	movf	RCREG,w		; reading RCREG clears RCIF
	call	send
	incf	received,f
	movf	received,w
	movwf	PORTB
restore	movf	pclath_temp,w
	movwf	PCLATH
	swapf	status_temp,w
	movwf	STATUS
	swapf	w_temp,f
	swapf	w_temp,w
	retfie

start	banksel	TRISB
	clrf	TRISB		; PORTB: the count
	bsf	TRISC,7		; RC7/RX in, RC6/TX out
	bcf	TRISC,6
	movlw	d'25'		; 4 MHz / (16 * (25 + 1)) = 9615 baud
	movwf	SPBRG
	movlw	b'00100100'	; TXEN, BRGH
	movwf	TXSTA
	bsf	PIE1,RCIE
	banksel	RCSTA
	movlw	b'10010000'	; SPEN, CREN
	movwf	RCSTA
	clrf	PORTB
	clrf	received
	clrf	index
greet	movf	index,w
	pagesel	greeting
	call	greeting
	pagesel	$
	iorlw	0		; the table ends in a zero
	btfsc	STATUS,Z
	goto	listen
	call	send
	incf	index,f
	goto	greet
listen	bsf	INTCON,PEIE
	bsf	INTCON,GIE
idle	goto	idle

; Sends W once the transmit register is free.
send	btfss	PIR1,TXIF
	goto	send
	movwf	TXREG
	return

	org	0x800
; The greeting's character at `index`; a zero after its last.
greeting
	movlw	high text
	movwf	PCLATH
	movf	index,w
	addlw	low text
	btfsc	STATUS,C
	incf	PCLATH,f
	movwf	PCL
text	dt	"Hello from the 16F877A", 0x0D, 0x0A, 0

	end
