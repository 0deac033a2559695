      SUBROUTINE TWO(I, J)
      INTEGER I, J
      I = J
      END
