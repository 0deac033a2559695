      PROGRAM STALE
C     KORVANE: IGNORE no-path -- stale
      PRINT *, 1
      END
