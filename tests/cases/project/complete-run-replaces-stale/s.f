      SUBROUTINE SUB(X, N)
      REAL X(10)
      X(1) = N
      END
