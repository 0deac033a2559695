      PROGRAM P
      INTEGER I, N
      N = 2
   10 FORMAT (I5)
   20 N = 3
      WRITE (6, 10) N
      WRITE (6, FMT=10) N
      READ (5, 10, ERR=30, END=40) N
      PRINT 10, N
      READ 10, N
      ASSIGN 10 TO I
      WRITE (6, I) N
      WRITE (6, 20) N
      WRITE (UNIT=6, FMT=20) N
      PRINT 20, N
      READ (5, 10, ERR=10) N
      IF (N .GT. 0) GO TO 10
      GO TO (20, 10), N
      ASSIGN 20 TO I
      GO TO I (20)
   30 N = 4
   40 STOP
      END
