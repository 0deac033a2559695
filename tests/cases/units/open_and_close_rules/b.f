      SUBROUTINE T
      F(X) = X + 1.0
      END
