      PROGRAM M
      CALL P1
      CALL P2
      END
      SUBROUTINE P1
      COMMON /B/ X(10)
      COMMON /W/ I, J, R
      X(1) = 1.0
      END
