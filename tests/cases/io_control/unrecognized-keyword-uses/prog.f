      PROGRAM P
      LOGICAL L
      INQUIRE (UNIT=11, SHARED=L, READONLY=3)
      READ (11, *, NML=X) Y
      PRINT *, Y
      END
