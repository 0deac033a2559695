      FUNCTION F(X)
      F = SIN(X)
      ENTRY SIN(X)
      F = SIN(X)
      END
      SUBROUTINE S(X)
      INTRINSIC COS
      ENTRY COS(X)
      Y = COS(X)
      PRINT *, Y
      END
      PROGRAM P
      PRINT *, F(1.0)
      CALL S(2.0)
      END
      FUNCTION INDEX(X)
      INDEX = INDEX('AB', 'B') + INT(X)
      ENTRY INDEX(X)
      END
