      SUBROUTINE GOVERN(L, K, KA, X, C)
      LOGICAL L
      INTEGER K, KA(2)
      CHARACTER*(*) C
      PARAMETER (NREP = 2)
      DIMENSION XA(4)
      DATA XA /NREP*1.0, NREP*2.0/
      IF (L) KA(1) = K
      IF (L) C(1:1) = 'X'
      IF (L) ASSIGN 10 TO K
      IF (L) GOTO (10, 20), K
      IF (L) GO TO K
      IF (L) GO TO K, (10, 20)
      IF (L) CONTINUE
      IF (L) PAUSE
      IF (L) READ (5, *) K
      IF (L) READ *, K
      IF (L) WRITE (6, *) K
      IF (L) PRINT *, K
      IF (L) REWIND 5
      IF (L) BACKSPACE 5
      IF (L) ENDFILE 5
      IF (L) OPEN (9, FILE='X')
      IF (L) CLOSE (9)
      IF (L) INQUIRE (9, EXIST=L)
      IF (L) CALL SUB2
      IF (L) STOP
      IF (L) RETURN
   10 X = XA(1)
   20 RETURN
      END
      DOUBLE PRECISION FUNCTION DF(A)
      DOUBLE PRECISION A
      DF = A
      END
      CHARACTER*(*) FUNCTION CF(A)
      CHARACTER*(*) A
      CF = A
      END
      CHARACTER*4 FUNCTION CF4(A)
      CHARACTER*4 A
      CF4 = A
      END
      LOGICAL FUNCTION LF(A)
      LOGICAL A
      LF = .NOT. A
      END
      COMPLEX FUNCTION ZF(A)
      COMPLEX A
      ZF = A
      END
      INTEGER FUNCTION IF2(A)
      INTEGER A
      IF2 = A
      END
      SUBROUTINE USER
      LOGICAL L, LF
      INTEGER KA(2), IF2
      CHARACTER*4 C, CF, CF4
      DOUBLE PRECISION D, DF
      COMPLEX Z, ZF
      L = .TRUE.
      K = 1
      CALL GOVERN(L, K, KA, X, C)
      D = DF(1.0D0)
      C = CF('ABCD')
      C = CF4(C)
      L = LF(L)
      Z = ZF((1.0, 0.0))
      K = IF2(K)
      END
