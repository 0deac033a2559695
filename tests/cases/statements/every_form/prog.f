      PROGRAM ALL
      IMPLICIT INTEGER (I-N), REAL (A-H, O-Z)
      IMPLICIT DOUBLE PRECISION (D), CHARACTER*8 (C)
      IMPLICIT LOGICAL (L), COMPLEX (Z)
      PARAMETER (NMAX = 10, PI = 3.14159, ZI = (0.0, 1.0))
      PARAMETER (CNAME = 'ALL', LTRUE = .TRUE.)
      INTEGER K, KA(NMAX), KB(0:4, 2)
      INTEGER*2 KS
      REAL X, Y(3), W(2)
      DOUBLE PRECISION DX
      COMPLEX ZZ
      LOGICAL LL, LF
      CHARACTER CH*4, CS(2)*3, CT
      CHARACTER*10 CA, CB(2)
      CHARACTER*(4), CC
      CHARACTER*(NMAX) CD
      DIMENSION V(5), U(2, 3)
      COMMON X, Y
      COMMON /BLK1/ K, KA /BLK2/ W
      COMMON // DX, /BLK3/ ZZ
      EQUIVALENCE (V(1), U(1, 1)), (CA(1:2), CD)
      EQUIVALENCE (CB(1)(2:3), CH)
      EXTERNAL SUB, FUN
      INTRINSIC SQRT, MAX
      SAVE /BLK1/, V
      SAVE
      DATA LL, LF /.TRUE., .FALSE./
      DATA KB /10*0/, CT /'A'/
      DATA (V(I), I = 1, 5) /5*0.0/, (U(I, 1), U(I, 2), I = 1, 2, 1)
     1     /4*-1.0/
      DATA CS(1), CS(2) /2*'XYZ'/, KS /+3/
      X = PI
      Y(1) = X + 1.0
      CA(1:3) = 'ABC'
      CB(1)(2:4) = CA(1:3)
      ZZ = ZI * (1.0, 2.0)
      DX = 1.0D0 + DX
      LL = .NOT. LF .AND. X .LT. Y(1) .OR. LTRUE .EQV. LF .NEQV. LL
      CH = CNAME // CT // CA(2:)
      CH = CA(:2) // CA(:)
      K = -K**2 + KA(1) * KB(0, 1) / 2 - (K + 1)
      X = SQRT(X) + MAX(X, Y(1))
      ASSIGN 10 TO K
      GO TO 10
   10 GOTO (20, 30), K
   20 GOTO (30, 40) K
   30 GO TO K
   40 GOTO K, (50, 60)
   50 GOTO K (60, 70)
   60 IF (X) 70, 80, 90
   70 IF (LL) X = 2.0
      IF (LL) GOTO 80
      IF (LL) CALL SUB(X, *80, *90)
      IF (LL) IF (X) 80, 80, 90
   80 IF (LL) THEN
         X = 3.0
      ELSE IF (LF) THEN
         X = 4.0
      ELSEIF (X .GT. 1.0) THEN
         X = 5.0
      ELSE
         X = 6.0
      END IF
      IF (LF) THEN
         CONTINUE
      ENDIF
   90 DO 100 I = 1, NMAX
         KA(I) = I
  100 CONTINUE
      DO 110, I = NMAX, 1, -1
         KA(I) = KA(I) + 1
  110 CONTINUE
      DO 120 X = 0.0, 1.0, 0.5
  120 CONTINUE
      CALL SUB(X, *10, *20)
      CALL SUB2
      CALL SUB2()
      CALL USER
      CALL SUB3E(U, 2, CA)
      X = FUN(1.0) + FUN2()
      PAUSE
      PAUSE 1
      PAUSE 'WAIT'
      WRITE (6, 200) K, X
      WRITE (6, *)
      WRITE (UNIT=6, FMT=200) (KA(I), I = 1, NMAX), X
      WRITE (6, '(A)') CA
      WRITE (CA, 200) K
      READ (5, 200) K, X
      READ (5, *, END=10, ERR=20) (KA(I), I = 1, 3)
      READ (5, 200)
      READ 200, K, X
      READ *, K
      READ 200
      PRINT 200, K, X
      PRINT *, 'DONE', K
      PRINT *
      PRINT '(1X, I5)', K
      OPEN (7, FILE='OUT', STATUS='NEW')
      OPEN (UNIT=8, FILE=CA, ACCESS='DIRECT', RECL=80)
      CLOSE (7, STATUS='KEEP')
      CLOSE (UNIT=8)
      INQUIRE (UNIT=7, EXIST=LL)
      INQUIRE (FILE='OUT', OPENED=LL)
      BACKSPACE 7
      BACKSPACE (7)
      BACKSPACE (UNIT=7, ERR=10)
      ENDFILE 7
      ENDFILE (UNIT=7)
      REWIND 7
      REWIND (7)
      REWIND (UNIT=7, IOSTAT=K)
  200 FORMAT (1X, I5, F10.2, E12.4, 2X, 'TEXT', 3HABC, /, A10, //,
     1        3(I2, 1X), 2(1X, 2(I3)), :, -1P, E10.3, +2X, TR5, T1)
  210 FORMAT ()
  220 FORMAT (I5 F5.1)
      STOP
  230 STOP 1
  240 STOP 'END'
      END
      SUBROUTINE SUB(A, *, *)
      REAL A
      ENTRY SUBE
      ENTRY SUBF(A)
      ENTRY SUBG()
      IF (A .GT. 0.0) RETURN 1
      RETURN 2
      END
      SUBROUTINE SUB2
      CALL SUBE
      CALL SUBF(1.0)
      CALL SUBG
      RETURN
      END
      SUBROUTINE SUB3()
      DIMENSION ARR(N, *)
      CHARACTER*(*) CARG
      ENTRY SUB3E(ARR, N, CARG)
      ARR(1, 1) = 0.0
      CARG(1:1) = ' '
      END
      REAL FUNCTION FUN(A)
      FUN = A
      END
      FUNCTION FUN2()
      FUN2 = 1.0
      CALL SUB3
      END
      BLOCK DATA BD
      COMMON /BLK4/ Q
      DATA Q /1.0/
      END
