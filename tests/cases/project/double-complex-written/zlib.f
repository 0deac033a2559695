      SUBROUTINE ZAXPY(N, ZA, ZX, ZY)
      INTEGER N, I
      COMPLEX*16 ZA, ZX(N), ZY(N)
      DO 10 I = 1, N
         ZY(I) = ZY(I) + ZA * ZX(I)
   10 CONTINUE
      END
      DOUBLE COMPLEX FUNCTION ZDOTC(N, ZX, ZY)
      INTEGER N, I
      DOUBLE COMPLEX ZX(N), ZY(N), W
      COMMON /ZWORK/ W(4)
      ZDOTC = (0.0D0, 0.0D0)
      DO 10 I = 1, N
         ZDOTC = ZDOTC + DCONJG(ZX(I)) * ZY(I)
   10 CONTINUE
      END
