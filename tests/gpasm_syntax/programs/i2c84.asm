;==============================================================
; i2c84.asm   bit-banged I2C master for a 24LC01 EEPROM
; SDA = RA0, SCL = RA1 (open drain emulated with TRIS)
; Writes a byte to address 0x10, reads it back, shows it on PORTB
; PIC16F84 @ 4 MHz
;==============================================================
	list	p=16f84, r=dec
	#include <p16f84.inc>
	__config _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
	errorlevel -302

#define	SDA	0
#define	SCL	1
#define	EE_ADDR	b'10100000'	; 24LC01, A2..A0 = 0

	cblock	0x0C
	i2c_byte
	i2c_bits
	i2c_ack
	dcnt
	data_in
	endc

; release a line: make it an input (pull-up takes it high)
RELEASE	macro	pin
	bsf	STATUS,RP0
	bsf	TRISA,pin
	bcf	STATUS,RP0
	endm

; drive a line low
DRIVE_LOW	macro	pin
	bsf	STATUS,RP0
	bcf	TRISA,pin
	bcf	STATUS,RP0
	endm

HALF_BIT	macro
	nop
	nop
	nop
	endm

	org	0
	goto	main

;--- start: SDA falls while SCL is high -------------------------
i2c_start
	RELEASE	SDA
	RELEASE	SCL
	HALF_BIT
	DRIVE_LOW	SDA
	HALF_BIT
	DRIVE_LOW	SCL
	return

;--- stop: SDA rises while SCL is high --------------------------
i2c_stop
	DRIVE_LOW	SDA
	RELEASE	SCL
	HALF_BIT
	RELEASE	SDA
	return

;--- send W, ack bit left in i2c_ack,0 --------------------------
i2c_tx	movwf	i2c_byte
	movlw	8
	movwf	i2c_bits
tx_bit	rlf	i2c_byte,f
	btfss	STATUS,C
	goto	tx_0
	RELEASE	SDA
	goto	tx_clk
tx_0	DRIVE_LOW	SDA
tx_clk	RELEASE	SCL
	HALF_BIT
	DRIVE_LOW	SCL
	decfsz	i2c_bits,f
	goto	tx_bit
	RELEASE	SDA		; ninth clock: read ack
	RELEASE	SCL
	HALF_BIT
	clrf	i2c_ack
	btfsc	PORTA,SDA
	bsf	i2c_ack,0
	DRIVE_LOW	SCL
	return

;--- receive a byte into W, send no-ack ---------------------------
i2c_rx	RELEASE	SDA
	movlw	8
	movwf	i2c_bits
	clrf	i2c_byte
rx_bit	RELEASE	SCL
	HALF_BIT
	bcf	STATUS,C
	btfsc	PORTA,SDA
	bsf	STATUS,C
	rlf	i2c_byte,f
	DRIVE_LOW	SCL
	decfsz	i2c_bits,f
	goto	rx_bit
	RELEASE	SDA		; no ack
	RELEASE	SCL
	HALF_BIT
	DRIVE_LOW	SCL
	movf	i2c_byte,w
	return

;--- wait about 10 ms for the write cycle ----------------------------
wait10	movlw	13
	movwf	i2c_bits
w10a	clrf	dcnt
w10b	decfsz	dcnt,f
	goto	w10b
	decfsz	i2c_bits,f
	goto	w10a
	return

main	clrf	PORTA		; output latches low
	bsf	STATUS,RP0
	clrf	TRISB
	movlw	0x1F
	movwf	TRISA
	bcf	STATUS,RP0

	call	i2c_start	; write 0x5A to 0x10
	movlw	EE_ADDR
	call	i2c_tx
	movlw	0x10
	call	i2c_tx
	movlw	0x5A
	call	i2c_tx
	call	i2c_stop
	call	wait10

	call	i2c_start	; random read of 0x10
	movlw	EE_ADDR
	call	i2c_tx
	movlw	0x10
	call	i2c_tx
	call	i2c_start
	movlw	EE_ADDR | 1
	call	i2c_tx
	call	i2c_rx
	movwf	data_in
	call	i2c_stop
	movf	data_in,w
	movwf	PORTB
	goto	$
	end
