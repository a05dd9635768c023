; Limits and refusals that hostile sources reach: ERRORLEVEL cannot hide an
; error (a warning says so, and the error stays), a WHILE takes 256 rounds
; and refuses the 257th at its ENDW, a macro parameter must be a name (the
; macro is then not defined and its body is dropped).
	list	p=16f84a, r=dec
	errorlevel -113			; W222
	movlw	nothing1		; expect 3000 E113
	errorlevel -113, -114		; W222 W222
	errorlevel -302, +113
	movlw	nothing2		; expect 3000 E113
	errorlevel 0
i = 0
	while i < 256
i = i + 1
	endw
	dw	i			; expect 0100
j = 0
	while j < 257
j = j + 1
	endw				; E140
	dw	j			; expect 0100
bad	macro	0			; E124
	movlw	0
	endm
	bad	5			; E181
twice	macro	a, 1b		; E124
	endm
	nop				; expect 0000
	end
