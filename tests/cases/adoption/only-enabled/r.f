      SUBROUTINE R(N)
      INTEGER N, M
      REAL Y
      N = 2.5
      Y = N
      Y = N N
      END
