      PROGRAM M
      X = F(1.0)
      PRINT *, X
      END
      SUBROUTINE S
      CALL F(2.0)
      END
