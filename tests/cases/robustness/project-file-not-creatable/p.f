      PROGRAM P
      X = = 1
      END
