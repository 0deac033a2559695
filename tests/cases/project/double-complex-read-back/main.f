      PROGRAM M
      COMPLEX*16 ZA, ZX(4), ZY(4), ZDOTC, W
      COMPLEX C(4)
      COMMON /ZWORK/ W(4)
      ZA = (2.0D0, 0.0D0)
      ZX(1) = ZA
      ZY(1) = ZA
      C(1) = (1.0, 0.0)
      CALL ZAXPY(4, ZA, ZX, ZY)
      CALL ZAXPY(4, ZA, C, ZY)
      W(1) = ZDOTC(4, ZX, ZY)
      END
