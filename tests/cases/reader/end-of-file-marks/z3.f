      SUBROUTINE U
      PRINT *, 3

      END
