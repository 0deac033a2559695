      SUBROUTINE S(A, B, C)
      INTEGER LOCAL1
      B = 1.0
      PRINT *, C
      END
      FUNCTION FN(X)
      FN = FN + X
      X = 2.0
      END
      SUBROUTINE LONGNAME(ARR)
      INTEGER ARR
      PRINT *, ARR(1)
      END
