C     KORVANE: IGNORE arg-usage -- disabled on the command line: never reported as unused
      SUBROUTINE SUB(K)
      INTEGER K
! KORVANE: IGNORE-FILE type-mismatch-assignment -- the character constant is intended
      K = 1
      K = 'Z'
C     KORVANE: IGNORE no-path,unused-lable -- stale
      END
