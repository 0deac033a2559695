      PROGRAM P
      COMMON /BLK/ A, B
      A = 1.0
      B = 2.0
      CALL S(1, 2.0)
      CALL S(A)
      CALL T
      END
