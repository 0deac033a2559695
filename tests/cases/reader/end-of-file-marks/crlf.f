      PROGRAM Q
      Y = 1.0
      PRINT *, Y
      END