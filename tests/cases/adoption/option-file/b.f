      SUBROUTINE S(K, L)
      INTEGER K, L
      K = L
      END
