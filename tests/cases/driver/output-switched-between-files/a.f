      PROGRAM P
      CALL S
      END
