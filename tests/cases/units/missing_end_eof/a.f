      PROGRAM P
      CALL S
      X = 1.0
