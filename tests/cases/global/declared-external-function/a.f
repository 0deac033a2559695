      PROGRAM M
      EXTERNAL F
      X = F(2)
      PRINT *, X
      END
