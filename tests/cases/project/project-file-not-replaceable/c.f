      SUBROUTINE C(Z)
      Z = 3.0
      END
