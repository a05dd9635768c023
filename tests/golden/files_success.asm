; code 5 -- a clean run keeps every output but the pass file
        NOP
        END
