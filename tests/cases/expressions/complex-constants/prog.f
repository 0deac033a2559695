      PROGRAM P
      COMPLEX C, D
      PARAMETER (D = (1.0, -2.0))
      DATA C /(3.0, 4.0)/
      C = (1.0, 2.0) + D
      IF (C .EQ. (1.0, 2.0)) C = D
      IF (C .EQ. (1.0, 2.0)) THEN
        C = D
      ELSE IF (C .EQ. (2.0, 1.0)) THEN
        C = (0.0, 0.0)
      END IF
      DO WHILE (C .NE. (0.0, 0.0))
        C = (0.0, 0.0)
      END DO
      PRINT *, C, (5.0, 6.0)
      WRITE (6, *) (7.0, 8.0)
      CALL S((1.0, 0.0))
      END
      SUBROUTINE S(Z)
      COMPLEX Z
      PRINT *, Z
      END
