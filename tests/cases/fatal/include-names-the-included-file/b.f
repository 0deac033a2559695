      SUBROUTINE S
      INCLUDE 'c.inc'
      END
