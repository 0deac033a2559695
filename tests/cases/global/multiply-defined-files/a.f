      SUBROUTINE S(X)
      REAL X
      PRINT *, X
      END
