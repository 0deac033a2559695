      PROGRAM M
      CALL A1
      CALL A2
      END
      SUBROUTINE A1
      COMMON /T/ I1, I2, I3, I4, I5
      I1 = 1
      END
      SUBROUTINE A2
      COMMON /T/ R1, R2, R3, R4, R5
      R1 = 1.0
      END
