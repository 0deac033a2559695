      PROGRAM M
      CALL U(1.0, 2.0, 3.0, 4.0, 5.0)
      CALL V
      END
      SUBROUTINE U(A, B, C, D, E)
      A = 1.0
      B = 2.0
      C = 3.0
      D = 4.0
      E = 5.0
      END
