      PROGRAM M
      INTEGER Z
      Z = 3
      CALL S(1, 2, 3, 4, 5, Z)
      PRINT *, Z
      END
