      SUBROUTINE S(A, B)
      REAL A(200,200), B(700,100)
      A(1,1) = 0.0
      B(1,1) = 0.0
      END
