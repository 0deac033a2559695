      PROGRAM M
      EXTERNAL F
      X = G(2)
      PRINT *, X
      END
