      PROGRAM M
      COMPLEX CA, CX(4)
      COMPLEX*16 ZA
      CA = (2.0, 0.0)
      CX(1) = CA
      ZA = (1.0D0, 0.0D0)
      CALL CSCAL(4, CA, CX)
      CALL ZOLD(ZA)
      END
