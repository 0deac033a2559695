C     Two lines added above the findings of the baseline, and one more
C     assignment of the same kind: only that one is new.
      PROGRAM PROG
      INTEGER N
      N = 'ONE'
      N = 'ONE'
      N = 'ONE'
      CALL OLD(N)
      END
