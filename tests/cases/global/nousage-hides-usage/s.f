      SUBROUTINE U(A, B, C)
      PRINT *, B
      A = B
      C = 1.0
      END
