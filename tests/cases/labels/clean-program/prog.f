C     Reads a matrix, sums its rows and reports the largest row sum.
      PROGRAM ROWSUM
      INTEGER NMAX
      PARAMETER (NMAX = 10)
      REAL A(NMAX, NMAX), S(NMAX), BIG
      INTEGER I, J, N, K
      READ (5, 100, END=900) N
      IF (N .LT. 1 .OR. N .GT. NMAX) GO TO 910
      DO 20 I = 1, N
         READ (5, 110, ERR=920) (A(I, J), J = 1, N)
   20 CONTINUE
      DO 40 I = 1, N
         S(I) = 0.0
         DO 40 J = 1, N
            IF (A(I, J) .LT. 0.0) GO TO 40
            S(I) = S(I) + A(I, J)
   40 CONTINUE
      CALL LARGST(S, N, BIG, K, *930)
      IF (BIG) 50, 60, 60
   50 WRITE (6, 120)
      GO TO 70
   60 WRITE (6, 130) K, BIG
   70 IF (K .EQ. 1) THEN
         WRITE (6, 140)
      ELSE IF (K .EQ. N) THEN
         WRITE (6, 150)
      ELSE
         GO TO (80, 80, 80), MIN(K, 3)
   80    WRITE (6, 160)
      END IF
      STOP
  900 WRITE (6, 170)
      STOP
  910 WRITE (6, 180) N
      STOP
  920 WRITE (6, 190)
      STOP
  930 WRITE (6, 200)
  100 FORMAT (I5)
  110 FORMAT (10F8.2)
  120 FORMAT (' All sums are negative')
  130 FORMAT (' Row ', I3, ' has the largest sum ', F10.2)
  140 FORMAT (' It is the first row')
  150 FORMAT (' It is the last row')
  160 FORMAT (' It is an inner row')
  170 FORMAT (' No input')
  180 FORMAT (' Bad size ', I5)
  190 FORMAT (' Bad row')
  200 FORMAT (' Nothing to compare')
      END
C     The largest of the first N elements of X, and where it is.
      SUBROUTINE LARGST(X, N, XMAX, IMAX, *)
      INTEGER N, IMAX, I
      REAL X(N), XMAX
      IF (N .LT. 1) RETURN 1
      IMAX = 1
      XMAX = X(1)
      I = 1
00010 I = I + 1
      IF (I .GT. N) GO TO 099
      IF (X(I) .LE. XMAX) GO TO 10
      XMAX = X(I)
      IMAX = I
      GO TO 10
   99 END
