      INTEGER FUNCTION F(X)
      F = INT(X)
      END
