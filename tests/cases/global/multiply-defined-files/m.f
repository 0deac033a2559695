      PROGRAM M
      CALL S(1.0)
      END
