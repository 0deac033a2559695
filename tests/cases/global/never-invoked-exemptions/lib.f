      SUBROUTINE L(X)
      PRINT *, X
      END
