      PROGRAM M
      COMPLEX*16 Z(10)
      COMPLEX C(10)
      DOUBLE PRECISION D
      D = 2.0D0
      Z(1) = (1.0D0, 0.0D0)
      C(1) = (1.0, 0.0)
      CALL ZSCAL(10, D, Z)
      CALL ZSCAL(10, D, C)
      CALL DSHOW(DIMAG(Z(1)))
      CALL DSHOW(DREAL(Z(1)) * D)
      END
