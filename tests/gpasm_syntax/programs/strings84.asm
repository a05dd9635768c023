; strings and characters
	list	p=16f84
	org	0
	dt	"a;b", 0
	dt	"tab\there", 0
	dt	"quote\"q", 0
	dt	'x', "yz"
	retlw	'\"'
	retlw	';'
	data	"AB"
	dw	"hi"
	dt	"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz"
	end
