      PROGRAM LAB
      INTEGER N
      N = 1
   10 N = N + 1
C     KORVANE: IGNORE unused-label -- a target of the old GOTO
   20 N = N + 2
   30 PRINT *, N
      END
