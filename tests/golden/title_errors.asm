; code 5
        TITLE   "Kept"
        TITLE   5
        PAGE
        END
