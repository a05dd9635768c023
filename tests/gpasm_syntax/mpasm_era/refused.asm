; What is wrong stays refused on gpasm's line, whatever MPASM's layouts
; allow: a word alone or before operands is an opcode, not a label.
	list	p=16f84a
  movlww	5			; E181
  nopp					; E181
  start	movlw	undefined_name		; W207 E113 gpasm: start	movlw	undefined_name
	goto	start
	end
