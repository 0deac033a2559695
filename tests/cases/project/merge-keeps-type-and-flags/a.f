      BLOCK DATA BD
      COMMON /C/ I
      DATA I /1/
      END
      PROGRAM M
      CALL S
      END
