      PROGRAM P
      EQUIVALENCE (A, B), (B, C), (A, C)
      COMMON /X/ A
      COMMON /Y/ C
      A = 1.0
      PRINT *, A
      END
