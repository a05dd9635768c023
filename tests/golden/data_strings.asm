; code 5
        DATA    "ABC"
        DATA    "say ""hi"""
        DATA    ""
        DATA    "é"
        DATA    'x'
        NOP
        END
