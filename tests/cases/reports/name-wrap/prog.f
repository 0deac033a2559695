      PROGRAM W
      INTEGER A1, A2, A3, A4, A5, A6, A7, A8, A9
      REAL LONGNAME1(5, 2)
      LONGNAME1(1, 1) = 0.0
      END
