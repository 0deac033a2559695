      PROGRAM M
      CALL H(4HABCD, 2HXY, 1.5)
      CALL Q(2HAB)
      END
      SUBROUTINE T
      CALL Q(5)
      CALL Q(1.5)
      END
