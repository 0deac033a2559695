      PROGRAM M
      CALL C1
      CALL C2
      END
      SUBROUTINE C1
      COMMON /S/ A, B, C
      COMMON /V/ X
      A = 1.0
      END
      SUBROUTINE C2
      COMMON /S/ P, Q
      COMMON /V/ Y, Z
      P = 1.0
      END
