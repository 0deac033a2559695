      PROGRAM P
      INTEGER I, J, N
      N = 2
   10 CONTINUE
      DO 10 I = 1, N
      DO 20 I = 1, N
   20 GO TO 10
   21 DO 30 I = 1, N
   30 IF (N) 10, 10, 10
   31 DO 40 I = 1, N
   40 IF (N .GT. 0) THEN
      END IF
      DO 50 I = 1, N
   50 STOP
   51 DO 70 I = 1, N
   70 FORMAT (I5)
      DO 80 I = 1, N
   80 DO 81 J = 1, N
   81 CONTINUE
      IF (N .GT. 0) THEN
         DO 94 I = 1, N
   94 END IF
      IF (N .GT. 0) THEN
         DO 95 I = 1, N
   95 ELSE
      END IF
      IF (N .GT. 0) THEN
         DO 96 I = 1, N
   96 ELSE IF (N .LT. 0) THEN
      END IF
C     Nested loops may share a terminal, which may be a logical IF or a
C     computed GO TO.
      DO 90 I = 1, N
      DO 90 J = 1, N
   90 CONTINUE
      DO 91 I = 1, N
   91 IF (N .GT. I) N = I
      DO 92 I = 1, N
   92 GOTO (10, 10), N
      DO 93 I = 1, N
   93 END
      SUBROUTINE S(N)
      INTEGER I, N
      DO 10 I = 1, N
   10 RETURN
      END
