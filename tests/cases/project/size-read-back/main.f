      PROGRAM P
      REAL Z(4,100,100), W(10)
      CALL S(Z, W)
      END
