      PROGRAM P
      EXTERNAL F
      INTRINSIC F
      INTRINSIC SIN
      EXTERNAL SIN
      INTRINSIC FOO
      X = F(1.0) + SIN(2.0) + FOO(3.0)
      PRINT *, X
      END
