      SUBROUTINE TRUNC(N)
      INTEGER N
C     KORVANE: IGNORE type-truncation -- the fraction is dropped on purpose
      N = 2.5
      N = 2.5
      N = 3.5
      END
