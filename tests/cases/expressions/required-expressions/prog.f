      PROGRAM P
      INTEGER N
      REAL R
      LOGICAL B
      CHARACTER*(N) C1
      PARAMETER (Q = R)
      PARAMETER (H = 2HAB)
      PARAMETER (K = N)
      DIMENSION A(2.5), E(N), Z(2)
      DATA (Z(I), I = 1, 2.0) /2*0.0/
      N = 1
      R = 2.0
      B = .TRUE.
      GOTO (10, 20) R
   10 DO 20 L = B, 2
   20 CONTINUE
      PRINT *, A(1), E(1), C1, K, Q, H
      END
