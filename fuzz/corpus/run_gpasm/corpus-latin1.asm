; A program written in Latin-1: a character outside ASCII in quotes is its
; byte; the two bytes of a UTF-8 character are refused as two characters.
	list	p=16f84a
	sublw	'Ñ'		; expect 3CD1
	movlw	'é' + 1		; expect 30EA
	dt	"éaÿ"		; expect 34E9 3461 34FF
	retlw	'Ã©'		; E1102
	end
