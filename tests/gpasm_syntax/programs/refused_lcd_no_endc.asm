; HD44780 LCD in 4-bit mode on PORTB (RB4..RB7 data, RB2 = E, RB3 = RS)
; prints "HELLO" on line 1.   16F84, 4 MHz
	list	p=16f84
	include	"p16f84.inc"
	__config _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
	errorlevel	-302

#define	LCD_E	PORTB,2
#define	LCD_RS	PORTB,3

	cblock	0x0C
	temp
	count1
	count2
	index

	org	0
	goto	start

;-----------------------------------------------------------
msg	addwf	PCL,f
	dt	"HELLO",0

;-----------------------------------------------------------
delay5ms
	movlw	.7
	movwf	count2
d5a	clrf	count1
d5b	decfsz	count1,f
	goto	d5b
	decfsz	count2,f
	goto	d5a
	return

; send the high nibble of W to the LCD
lcd_nibble
	movwf	temp
	movlw	0x0F
	andwf	PORTB,f
	movf	temp,w
	andlw	0xF0
	iorwf	PORTB,f
	bsf	LCD_E
	nop
	bcf	LCD_E
	return

; send W as a command (RS=0) or character (RS=1) -- RS set by caller
lcd_byte
	movwf	temp
	call	lcd_nibble
	swapf	temp,w
	call	lcd_nibble
	call	delay5ms
	return

lcd_cmd	bcf	LCD_RS
	goto	lcd_byte
lcd_chr	bsf	LCD_RS
	goto	lcd_byte

;-----------------------------------------------------------
start	bsf	STATUS,RP0
	clrf	TRISB
	bcf	STATUS,RP0
	clrf	PORTB
	call	delay5ms
	call	delay5ms
	call	delay5ms
	movlw	0x30
	call	lcd_nibble
	call	delay5ms
	movlw	0x30
	call	lcd_nibble
	movlw	0x30
	call	lcd_nibble
	movlw	0x20		; 4 bit mode
	call	lcd_nibble
	movlw	0x28		; 2 lines, 5x7
	call	lcd_cmd
	movlw	0x0C		; display on, no cursor
	call	lcd_cmd
	movlw	0x01		; clear
	call	lcd_cmd
	movlw	0x06		; entry mode
	call	lcd_cmd

	clrf	index
next	movf	index,w
	call	msg
	iorlw	0
	btfsc	STATUS,Z
	goto	done
	call	lcd_chr
	incf	index,f
	goto	next
done	goto	done

	end
