      PROGRAM F
      X = 1.5E
      Y = 'AB
      END
