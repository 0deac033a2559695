      CALL S
      END
