      PROGRAM P
      REAL A(10)
      CALL S(A, 1)
      CALL S(2.0, N)
      CALL S(A)
      PRINT *, N
      END
