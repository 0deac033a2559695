      SUBROUTINE L(K)
      K = 1
      END
