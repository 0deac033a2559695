      PROGRAM P
      IMPLICIT LOGICAL (L), DOUBLE PRECISION (D-F)
      IMPLICIT CHARACTER (Y)
      LA = .TRUE.
      D = 1.0
      Y = 'A'
      IV = 1
      PRINT *, LA, D, Y, IV
      END
      SUBROUTINE S
      LA = 1
      D = 1.0
      PRINT *, LA, D
      END
