      SUBROUTINE S(A, B, C, N, E)
      DIMENSION A(N), B(*), C(1:*), E(3, N)
      A(1) = B(1) + C(1)
      END
