      PROGRAM P
      PARAMETER (N = 2**10 - 1, M = 7/0, K = 2**(-1))
      PARAMETER (L = (-1)**(-3), J = 1**(-3))
      COMMON /B/ A(N), C(10, 2:5), E(K+1), F(M:3), G(J, -L), H
      PRINT *, A(1)
      END
