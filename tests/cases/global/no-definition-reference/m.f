      PROGRAM M
      REAL A(3)
      READ *, A
      CALL R(A, 1)
      CALL R(2.0, 3, 4)
      END
