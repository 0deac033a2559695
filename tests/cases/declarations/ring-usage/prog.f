      PROGRAM P
      EQUIVALENCE (A, B), (C, D), (E, F), (C, E)
      A = 1.0
      PRINT *, B
      PRINT *, C
      D = 2.0
      END
