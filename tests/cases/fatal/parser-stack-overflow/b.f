      SUBROUTINE Q
      RETURN
      END
