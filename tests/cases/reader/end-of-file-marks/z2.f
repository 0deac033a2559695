      SUBROUTINE T
      PRINT *, 2
      END

