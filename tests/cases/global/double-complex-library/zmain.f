C     Exercises the double complex routines.
      PROGRAM ZTEST
      INTEGER N, I, IZAMAX, K
      PARAMETER (N = 4)
      COMPLEX*16 ZX(N), ZY(N), ZA, ZDOTC, A(N, N), ZW, ZPOLAR, ZLOGSN
      COMPLEX*16 Z1, Z2
      DOUBLE PRECISION D, DZNRM2, C, ZPHASE
      DO 10 I = 1, N
         ZX(I) = DCMPLX(DBLE(I), 1.0D0)
         ZY(I) = (0.0D0, 0.0D0)
         A(I, 1) = ZX(I)
   10 CONTINUE
      ZA = (2.0D0, -1.0D0)
      CALL ZAXPY(N, ZA, ZX, 1, ZY, 1)
      ZW = ZDOTC(N, ZX, 1, ZY, 1)
      D = DZNRM2(N, ZX, 1)
      CALL ZDSCAL(N, D, ZX, 1)
      CALL ZSCAL(N, ZA, ZY, 1)
      K = IZAMAX(N, ZY, 1)
      CALL ZROTG(ZA, ZW, C, Z1)
      CALL ZGEMV('N', N, 1, ZA, A, N, ZX, ZY)
      CALL ZLADIV(ZA, ZW, Z2)
      CALL ZROOTS(ZA, ZW, Z2, Z1, Z2)
      ZW = ZPOLAR(D, ZPHASE(ZW)) + ZLOGSN(Z1)
      WRITE (6, *) ZW, D, K, C, Z1, Z2, DIMAG(ZW), DREAL(ZW)
      END
