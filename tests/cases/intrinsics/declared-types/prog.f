      PROGRAM P
      INTRINSIC ABS, SQRT, FOO
      REAL ABS
      LOGICAL SQRT
      X = ABS(-1.0) + SQRT(4.0) + FOO(2.0)
      PRINT *, X
      END
      FUNCTION FOO(A)
      FOO = A
      END
