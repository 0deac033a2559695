      PROGRAM Q
      INTEGER I, J
      CALL S(1)
      END
