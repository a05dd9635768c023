; 12C509: sleep, wake up on a change of GP3, count the wakes in RAM
; and show bit 0 on GP0.  Bank 1 RAM used for a small log.
	list	p=12c509
	include	"p12c509.inc"
	__config _MCLRE_OFF & _CP_OFF & _WDT_OFF & _IntRC_OSC

#define	LEDBIT	GPIO,0

	cblock	0x07
	wakes
	logidx
	endc
LOGBASE	equ	0x30		; bank 1

	org	0
	movwf	OSCCAL
	btfss	STATUS,GPWUF	; woke from sleep?
	goto	cold
	incf	wakes,f
	movlw	LOGBASE
	addwf	logidx,w
	movwf	FSR
	movf	wakes,w
	movwf	INDF
	clrf	FSR
	incf	logidx,f
	movlw	0x0F
	andwf	logidx,f
	goto	show
cold	clrf	wakes
	clrf	logidx
show	movlw	b'11111110'
	tris	GPIO
	bcf	LEDBIT
	btfsc	wakes,0
	bsf	LEDBIT
	movlw	b'00011111'	; wake on change on, pull-ups on, prescaler on WDT
	option
	movf	GPIO,w		; read to arm the change detector
	sleep
	end
