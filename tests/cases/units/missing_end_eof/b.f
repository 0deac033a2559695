      SUBROUTINE S
      PRINT *, 'S'
      END
