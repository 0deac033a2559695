      SUBROUTINE S(X, *)
      CHARACTER*4 C, T
      LOGICAL L
      PARAMETER (L = .TRUE., T = 'ABCD')
      PARAMETER (K = 1 + .TRUE.)
      DIMENSION A(L), B(T), E(K)
      C = T
      DO 10 I = T, 2
   10 CONTINUE
      A(1) = B(1) + E(1) + X
      RETURN X
      END
