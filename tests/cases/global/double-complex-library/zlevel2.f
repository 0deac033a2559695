C     Matrix-vector product and elementary functions, double complex.
      SUBROUTINE ZGEMV(TRANS, M, N, ALPHA, A, LDA, X, Y)
      CHARACTER*1 TRANS
      INTEGER M, N, LDA
      COMPLEX*16 ALPHA, A(LDA, *), X(*), Y(*)
      COMPLEX*16 ONE, ZERO
      PARAMETER (ONE = (1.0D+0, 0.0D+0), ZERO = (0.0D+0, 0.0D+0))
      COMPLEX*16 TEMP
      INTEGER I, J
      LOGICAL NOCONJ
      INTRINSIC DCONJG
      IF (M .EQ. 0 .OR. N .EQ. 0 .OR. ALPHA .EQ. ZERO) RETURN
      NOCONJ = TRANS .EQ. 'T'
      IF (TRANS .EQ. 'N') THEN
         DO 20 J = 1, N
            TEMP = ALPHA*X(J)
            DO 10 I = 1, M
               Y(I) = Y(I) + TEMP*A(I, J)
   10       CONTINUE
   20    CONTINUE
      ELSE
         DO 40 J = 1, N
            TEMP = ZERO
            IF (NOCONJ) THEN
               DO 30 I = 1, M
                  TEMP = TEMP + A(I, J)*X(I)
   30          CONTINUE
            ELSE
               DO 35 I = 1, M
                  TEMP = TEMP + DCONJG(A(I, J))*X(I)
   35          CONTINUE
            END IF
            Y(J) = Y(J) + ALPHA*TEMP
   40    CONTINUE
      END IF
      IF (ONE .NE. ALPHA) Y(1) = Y(1)*ONE
      RETURN
      END
C
      SUBROUTINE ZLADIV(X, Y, Z)
      COMPLEX*16 X, Y, Z
      DOUBLE PRECISION XR, XI, YR, YI, ZR, ZI, E, F
      INTRINSIC ABS, DBLE, DCMPLX, DIMAG
      XR = DBLE(X)
      XI = DIMAG(X)
      YR = DBLE(Y)
      YI = DIMAG(Y)
      IF (ABS(YI) .LT. ABS(YR)) THEN
         E = YI/YR
         F = YR + YI*E
         ZR = (XR + XI*E)/F
         ZI = (XI - XR*E)/F
      ELSE
         E = YR/YI
         F = YI + YR*E
         ZR = (XR*E + XI)/F
         ZI = (XI*E - XR)/F
      END IF
      Z = DCMPLX(ZR, ZI)
      RETURN
      END
C
      DOUBLE COMPLEX FUNCTION ZPOLAR(R, THETA)
      DOUBLE PRECISION R, THETA
      DOUBLE COMPLEX I1
      I1 = (0.0D0, 1.0D0)
      ZPOLAR = R*CDEXP(I1*THETA)
      RETURN
      END
C
      SUBROUTINE ZROOTS(A, B, C, Z1, Z2)
      COMPLEX*16 A, B, C, Z1, Z2, DISC
      DOUBLE PRECISION HALF
      PARAMETER (HALF = 0.5D0)
      DISC = CDSQRT(B*B - 4.0D0*A*C)
      IF (DREAL(DCONJG(B)*DISC) .LT. 0.0D0) DISC = -DISC
      Z1 = -HALF*(B + DISC)/A
      IF (Z1 .NE. (0.0D0, 0.0D0)) THEN
         Z2 = C/(A*Z1)
      ELSE
         Z2 = Z1
      END IF
      RETURN
      END
C
      DOUBLE PRECISION FUNCTION ZPHASE(Z)
      DOUBLE COMPLEX Z
      ZPHASE = DATAN2(DIMAG(Z), DREAL(Z))
      IF (ZPHASE .LT. 0.0D0)
     &   ZPHASE = ZPHASE + 2.0D0*DATAN2(0.0D0, -1.0D0)
      RETURN
      END
C
      DOUBLE COMPLEX FUNCTION ZLOGSN(Z)
      DOUBLE COMPLEX Z
      ZLOGSN = CDLOG(Z) + CDSIN(Z)*CDCOS(Z) + ZSQRT(Z) + ZEXP(Z)
     &         - LOG(Z)
      ZLOGSN = ZLOGSN + DCMPLX(ZABS(Z))
     &         + SQRT(Z)*EXP(Z)*SIN(Z)/COS(Z)
      RETURN
      END
