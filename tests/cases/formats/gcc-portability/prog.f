      PROGRAM P
      CHARACTER C
      DOUBLE PRECISION D, E
      INTEGER I, J, K
      LOGICAL L
      COMMON /MIX/ C, I
      COMMON /LNG/ J, D
      COMMON /OK/ E, K
      EQUIVALENCE (R, N), (X, Y)
      EQUIVALENCE (Q, L)
      C = 'A'
      I = 1
      J = 2
      D = 3.0D0
      E = 4.0D0
      K = 5
      R = 1.0
      N = 2
      X = 3.0
      Q = 4.0
      PRINT *, C,	I, J, D, E, K, R, N, X, Y, Q, L
      END
