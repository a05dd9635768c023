; code 5
        .OUT2   "third, in pass 2"
        .OUT    "first"
        .OUT1
        .OUT2
        NOP
        END
