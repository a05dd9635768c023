; code 5 -- TITLE with a number keeps the old title
        TITLE   "Kept"
        TITLE   5
        PAGE
        END
