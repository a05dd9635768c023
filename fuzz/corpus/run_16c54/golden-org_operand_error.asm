; code 5 -- ORG with an operand in error leaves the location counter as it was
        NOP
        ORG     5+      ; the operand ends too soon
        NOP
        END
