      PROGRAM G
      COMPLEX Z
      Z = (1.0, 2.0)
      X = 1.5
      IF ((1.0, 2.0) .EQ. Z) X = 2.0
      IF (X - 1.5) 10, 20, 30
   10 WRITE (6, 100, ERR=20, IOSTAT=K) X
   20 READ (5, 100, END=30) X
   30 WRITE (6, 110) Z
      PRINT 120, 'IT''S', X, X, X, X
  100 FORMAT (1PE12.4, E12.4E2, BN, SP, TL5, I5.3, A, L2, G12.5, D20.10)
  110 FORMAT (2(F6.2, 1X), 'It''s', 4HABCD, 5X, /, //, T10, A1)
  120 FORMAT (A, 3X, F5.1 // 1X, 2PF6.2, S, SS, BZ, (I2, :, ','))
      IF (K .EQ. 1) GO TO 10
      GO TO (10, 20), K
      STOP
      END
