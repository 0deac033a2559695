      PROGRAM M
      REAL X(10), Y(4), Z(3), W(7)
      READ *, X, Y, Z, W
      CALL S(X(2), Y, Z, W)
      END
