      SUBROUTINE S(I, J)
      PRINT *, I, J
      END
