      SUBROUTINE S
      X = 1.0
      PRINT *, X
      END
