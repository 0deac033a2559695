      PROGRAM P
      DOUBLE PRECISION D
      COMPLEX C
      LOGICAL L, M
      INTEGER I, J
      CHARACTER*2 S, T
      D = 1.0
      C = (1.0, 2.0)
      L = .TRUE.
      I = 3
      S = 'AB'
      M = L .EQ. L
      M = S .EQ. 'CD'
      J = I .AND. 6
      J = .NOT. I
      X = D*C
      X = D*C + 1
      X = L + 1
      X = P + 1
      T = S // 1
      PRINT *, D, C, L, M, I, J, X, T
      END
