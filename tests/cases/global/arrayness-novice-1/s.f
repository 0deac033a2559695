      SUBROUTINE S(A, B, C, D)
      REAL A(10), B(2,5), C, D(1)
      PRINT *, A, B, C, D
      END
