      PROGRAM P
      INCLUDE 'debug.h'
      INCLUDE 'extra.h'
      INCLUDE 'both.h'
      PRINT *, J, K, L
      END
