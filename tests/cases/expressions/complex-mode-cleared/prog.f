      PROGRAM P
      INTEGER I
      COMPLEX C, D
      PARAMETER (D = (1.0, 2.0))
      DATA C /(3.0, 4.0)/, I /1/
      GOTO (10, 20) I
   10 IF (C .EQ. (1.0, 2.0)) GOTO (20, 30) I
   20 CALL S((1.0, 0.0))
      GOTO (30, 40) I
   30 WRITE (6, *) (3.0, 4.0)
      GOTO (40, 50) I
   40 PRINT *, (5.0, 6.0)
      GOTO (50, 60) I
   50 CALL S(D)
      GOTO (60, 70), I
   60 IF (C .NE. D) THEN
        GOTO (70, 80) I
      ELSE IF (C .EQ. (0.0, 1.0)) THEN
        GOTO (70, 80) I
      END IF
   70 DO WHILE (C .NE. (0.0, 0.0))
        GOTO (80, 80) I
      END DO
   80 C = (2.0, 1.0)
      GOTO (90, 90) I
   90 WRITE (6, *) C
      END
      SUBROUTINE S(Z)
      COMPLEX Z
      PRINT *, Z
      END
