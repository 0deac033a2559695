C     Level 1 operations on double complex vectors.
      SUBROUTINE ZAXPY(N, ZA, ZX, INCX, ZY, INCY)
      INTEGER N, INCX, INCY
      COMPLEX*16 ZA, ZX(*), ZY(*)
      INTEGER I, IX, IY
      DOUBLE PRECISION DCABS1
      IF (N .LE. 0) RETURN
      IF (DCABS1(ZA) .EQ. 0.0D0) RETURN
      IX = 1
      IY = 1
      IF (INCX .LT. 0) IX = (-N + 1)*INCX + 1
      IF (INCY .LT. 0) IY = (-N + 1)*INCY + 1
      DO 10 I = 1, N
         ZY(IY) = ZY(IY) + ZA*ZX(IX)
         IX = IX + INCX
         IY = IY + INCY
   10 CONTINUE
      RETURN
      END
C
      DOUBLE COMPLEX FUNCTION ZDOTC(N, ZX, INCX, ZY, INCY)
      INTEGER N, INCX, INCY
      DOUBLE COMPLEX ZX(*), ZY(*)
      DOUBLE COMPLEX ZTEMP
      INTEGER I, IX, IY
      INTRINSIC DCONJG
      ZTEMP = (0.0D0, 0.0D0)
      ZDOTC = (0.0D0, 0.0D0)
      IF (N .LE. 0) RETURN
      IX = 1
      IY = 1
      IF (INCX .LT. 0) IX = (-N + 1)*INCX + 1
      IF (INCY .LT. 0) IY = (-N + 1)*INCY + 1
      DO 10 I = 1, N
         ZTEMP = ZTEMP + DCONJG(ZX(IX))*ZY(IY)
         IX = IX + INCX
         IY = IY + INCY
   10 CONTINUE
      ZDOTC = ZTEMP
      RETURN
      END
C
      SUBROUTINE ZDSCAL(N, DA, ZX, INCX)
      INTEGER N, INCX
      DOUBLE PRECISION DA
      COMPLEX*16 ZX(*)
      INTEGER I, IX
      INTRINSIC DCMPLX
      IF (N .LE. 0 .OR. INCX .LE. 0) RETURN
      IX = 1
      DO 10 I = 1, N
         ZX(IX) = DCMPLX(DA, 0.0D0)*ZX(IX)
         IX = IX + INCX
   10 CONTINUE
      RETURN
      END
C
      SUBROUTINE ZSCAL(N, ZA, ZX, INCX)
      INTEGER N, INCX
      COMPLEX*16 ZA, ZX(*)
      INTEGER I, NINCX
      IF (N .LE. 0 .OR. INCX .LE. 0) RETURN
      NINCX = N*INCX
      DO 10 I = 1, NINCX, INCX
         ZX(I) = ZA*ZX(I)
   10 CONTINUE
      RETURN
      END
C
      DOUBLE PRECISION FUNCTION DZNRM2(N, X, INCX)
      INTEGER N, INCX
      COMPLEX*16 X(*)
      DOUBLE PRECISION ONE, ZERO
      PARAMETER (ONE = 1.0D+0, ZERO = 0.0D+0)
      INTEGER IX
      DOUBLE PRECISION NORM, SCALE, SSQ, TEMP
      INTRINSIC ABS, DBLE, DIMAG, SQRT
      IF (N .LT. 1 .OR. INCX .LT. 1) THEN
         NORM = ZERO
      ELSE
         SCALE = ZERO
         SSQ = ONE
         DO 10 IX = 1, 1 + (N - 1)*INCX, INCX
            IF (DBLE(X(IX)) .NE. ZERO) THEN
               TEMP = ABS(DBLE(X(IX)))
               IF (SCALE .LT. TEMP) THEN
                  SSQ = ONE + SSQ*(SCALE/TEMP)**2
                  SCALE = TEMP
               ELSE
                  SSQ = SSQ + (TEMP/SCALE)**2
               END IF
            END IF
            IF (DIMAG(X(IX)) .NE. ZERO) THEN
               TEMP = ABS(DIMAG(X(IX)))
               IF (SCALE .LT. TEMP) THEN
                  SSQ = ONE + SSQ*(SCALE/TEMP)**2
                  SCALE = TEMP
               ELSE
                  SSQ = SSQ + (TEMP/SCALE)**2
               END IF
            END IF
   10    CONTINUE
         NORM = SCALE*SQRT(SSQ)
      END IF
      DZNRM2 = NORM
      RETURN
      END
C
      INTEGER FUNCTION IZAMAX(N, ZX, INCX)
      INTEGER N, INCX
      COMPLEX*16 ZX(*)
      DOUBLE PRECISION DMAX, DCABS1
      INTEGER I, IX
      IZAMAX = 0
      IF (N .LT. 1 .OR. INCX .LE. 0) RETURN
      IZAMAX = 1
      IF (N .EQ. 1) RETURN
      IX = 1
      DMAX = DCABS1(ZX(1))
      IX = IX + INCX
      DO 10 I = 2, N
         IF (DCABS1(ZX(IX)) .GT. DMAX) THEN
            IZAMAX = I
            DMAX = DCABS1(ZX(IX))
         END IF
         IX = IX + INCX
   10 CONTINUE
      RETURN
      END
C
      DOUBLE PRECISION FUNCTION DCABS1(Z)
      COMPLEX*16 Z
      INTRINSIC ABS, DIMAG, DREAL
      DCABS1 = ABS(DREAL(Z)) + ABS(DIMAG(Z))
      RETURN
      END
C
      SUBROUTINE ZROTG(CA, CB, C, S)
      DOUBLE COMPLEX CA, CB, S
      DOUBLE PRECISION C
      DOUBLE COMPLEX ALPHA
      DOUBLE PRECISION NORM, SCALE
      INTRINSIC CDABS, DCMPLX, DCONJG, DSQRT
      IF (CDABS(CA) .EQ. 0.0D0) THEN
         C = 0.0D0
         S = (1.0D0, 0.0D0)
         CA = CB
      ELSE
         SCALE = CDABS(CA) + CDABS(CB)
         NORM = SCALE*DSQRT((CDABS(CA/DCMPLX(SCALE, 0.0D0)))**2 +
     &          (CDABS(CB/DCMPLX(SCALE, 0.0D0)))**2)
         ALPHA = CA/CDABS(CA)
         C = CDABS(CA)/NORM
         S = ALPHA*DCONJG(CB)/NORM
         CA = ALPHA*NORM
      END IF
      RETURN
      END
