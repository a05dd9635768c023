; code 5 -- DATA strings: one word per character
        DATA    "ABC"
        DATA    "say ""hi"""
        DATA    ""
        DATA    "é"
        DATA    'x'
        NOP
        END
