      PROGRAM MAIN
      Y = F(2.0)
      PRINT *, Y
      END
      REAL FUNCTION F(X)
      IMPLICIT DOUBLE PRECISION (D), INTEGER (I-N)
      DIMENSION A(3)
      FUNCTION = X + 1.0
      DO 10 I = 1, 3
         A(I) = FUNCTION
   10 CONTINUE
      F = A(1) + A(2)
      END
