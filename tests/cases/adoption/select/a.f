      PROGRAM P
      INTEGER I, J
      REAL X
      CALL S(1, 2)
      X = 'A'
      END
