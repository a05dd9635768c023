; Include lines as MPASM took them: no space before the file's name, and a
; path written on another machine, found here by its last component.
	LIST	P=16F84A
	INCLUDE<p16f84a.inc>		; gpasm: INCLUDE <p16f84a.inc>
#include"delays.inc"			; gpasm: #include "delays.inc"
	#include "E:\PROYECTO\DELAYS.INC"	; W231 gpasm: #include "delays.inc"
	include	"..\lib\delays.inc"	; W231 gpasm: include "delays.inc"
	movlw	DELAY_COUNT
	end
