C     One message in three units: the main program without a PROGRAM statement,
C     whose first statement holds it, and two subroutines.
      I = 2.5
      PRINT *, I
      END
      SUBROUTINE ONE(N)
      INTEGER N
      N = 2.5
      END
      SUBROUTINE TWO(N)
      INTEGER N
      N = 2.5
      END
