      SUBROUTINE SUB(N)
      INTEGER N
      PRINT *, N
      END
