      SUBROUTINE S(A, B, C, D, E, Y)
      REAL Y(5)
      A = 1.0
      PRINT *, B, C, D, E, Y
      END
