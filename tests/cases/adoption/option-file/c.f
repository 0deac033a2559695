      SUBROUTINE T
      INTEGER M
      END
