; code 5 -- .OUT and .OUT1 show in pass 1, .OUT2 in pass 2
        .OUT2   "third, in pass 2"
        .OUT    "first"
        .OUT1
        .OUT2
        NOP
        END
