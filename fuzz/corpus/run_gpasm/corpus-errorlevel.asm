; What ERRORLEVEL shows: 0 everything, 1 warnings and errors, 2 errors
; alone, -N hides message N and +N shows it again; no level hides an error.
	list	p=16c71
	radix	dec
	movwf	0x8C		; expect 008C M302
	movlw	300		; expect 302C W202
	movlw	nothing1	; expect 3000 E113
	errorlevel 1
	movwf	0x8C		; expect 008C
	movlw	300		; expect 302C W202
	movlw	nothing2	; expect 3000 E113
	errorlevel 2
	movwf	0x8C		; expect 008C
	movlw	300		; expect 302C
	movlw	nothing3	; expect 3000 E113
	errorlevel 0
	errorlevel -302
	movwf	0x8C		; expect 008C
	movlw	300		; expect 302C W202
	movlw	nothing4	; expect 3000 E113
	errorlevel -202, +302
	movwf	0x8C		; expect 008C M302
	movlw	300		; expect 302C
	errorlevel +202
	movlw	300		; expect 302C W202
	errorlevel 2
	movlw	'\0123'		; E1102
	movlw	1 +		; E1102
	errorlevel 0
	movlw	'\0123'		; E1102
	end
