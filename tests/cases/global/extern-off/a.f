      PROGRAM M
      CALL S
      END
      SUBROUTINE T
      RETURN
      END
      SUBROUTINE T
      RETURN
      END
