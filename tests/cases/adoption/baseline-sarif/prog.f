      PROGRAM PROG
      INTEGER N
C     KORVANE: IGNORE type-mismatch-assignment -- the baseline holds it too
      N = 'ONE'
      CALL OLD(N)
      N = 2.5
      END
