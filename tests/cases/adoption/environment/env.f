      PROGRAM ENV
      INTEGER K, L, M
      K = L
      CALL TWO(K)
      END
