      DOUBLE COMPLEX FUNCTION F(X)
      IMPLICIT DOUBLE COMPLEX (Z), COMPLEX*16 (W)
      DOUBLE PRECISION X
      COMPLEX*8 C
      COMPLEX*16 A(3)
      REAL*16 Q
      INTEGER*8 K
      INTRINSIC CONJG, CABS
      DOUBLE COMPLEX CONJG, CABS
      ZA = X
      WB = ZA
      C = WB
      A(1) = CONJG(ZA)
      Q = X
      K = 1
      F = ZA + WB + A(1) + C + Q + K
      END
      COMPLEX*16 FUNCTION G(Y)
      DOUBLE PRECISION Y
      G = Y
      END
