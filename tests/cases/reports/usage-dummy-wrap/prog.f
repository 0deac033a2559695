      SUBROUTINE S(A1, A2, A3, A4, A5, B, C)
      INTEGER LOCAL1
      B = 1.0
      PRINT *, C
      END
      FUNCTION FN(X)
      FN = FN + X
      END
