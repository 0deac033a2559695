      SUBROUTINE B(Y)
      Y = 2.0
      END
