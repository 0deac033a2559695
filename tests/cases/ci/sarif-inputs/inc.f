      PROGRAM P
      INCLUDE 'nosuch.h'
      I = 2.5
      PRINT *, I
      END
