      PROGRAM P
      CALL S(2.5)
      END
