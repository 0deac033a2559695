      SUBROUTINE A(X)
      X = 1.0
      END
