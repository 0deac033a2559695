      BLOCK DATA BD
      COMMON /C/ I
      DATA I /1/
      END
      SUBROUTINE T
      COMMON /C/ I
      PRINT *, I
      END
