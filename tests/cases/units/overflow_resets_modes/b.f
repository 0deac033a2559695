      X = 1E5
      PRINT *, X
      END
