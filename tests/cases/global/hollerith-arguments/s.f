      SUBROUTINE H(I, L, K)
      INTEGER I, K
      LOGICAL L
      PRINT *, I, L, K
      END
