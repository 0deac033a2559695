      PROGRAM M
      REAL Q, R
      CALL U(Q, R, 2.0 + R)
      END
