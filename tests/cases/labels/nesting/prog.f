      PROGRAM P
      INTEGER I, J, N
      N = 2
C     A DO loop ending inside an IF block that began within it.
      DO 10 I = 1, N
         IF (N .GT. I) THEN
   10    N = I
      END IF
C     An IF block ending inside a DO loop that began within it.
      IF (N .GT. 0) THEN
         DO 20 I = 1, N
      END IF
   20 CONTINUE
C     Two DO loops that overlap.
      DO 30 I = 1, N
      DO 40 J = 1, N
   30 CONTINUE
   40 CONTINUE
C     Loose ends.
      END IF
      ELSE
      ELSE IF (N .GT. 1) THEN
      END DO
      END
      SUBROUTINE S(N)
      INTEGER I, N
      IF (N .GT. 0) THEN
         DO I = 1, N
         N = N - 1
      END
