; code 5 -- outputs take the name up to its last dot
        NOP
        END
