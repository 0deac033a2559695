      PROGRAM P
      INTEGER I, N
      N = 2
      GO TO 101
    1 GOTO (102, 103), N
      ASSIGN 104 TO I
      GO TO I (105, 106)
    2 IF (N) 107, 108, 109
    3 DO 110 I = 1, N
      CALL S(N, *111, *112)
      READ (5, 113, ERR=114, END=115) N
      WRITE (6, FMT=116) N
      PRINT 117, N
      READ 118, N
      OPEN (10, FILE='X', ERR=119)
      IF (N .GT. 0) GO TO 120
      GO TO (1, 2, 3), N
      END
