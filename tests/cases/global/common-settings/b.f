      SUBROUTINE P2
      DOUBLE PRECISION D
      COMMON /B/ D(5)
      COMMON /W/ K(2), L
      D(1) = 1.0D0
      END
