      SUBROUTINE S
      PRINT *, 1
      END
