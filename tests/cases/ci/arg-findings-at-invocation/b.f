      SUBROUTINE S(X, K)
      REAL X(10)
      K = 1
      X(1) = 0.0
      END
