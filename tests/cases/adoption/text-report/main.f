C     KORVANE: IGNORE-FILE unused-variable -- the layout of the old COMMON
      PROGRAM MAIN
      INTEGER I, J, K
      REAL X
      X = 1.5
C     KORVANE: IGNORE type-mismatch-assignment -- reviewed
      K = 'A'
      K = 'B'
      I = 2.5
C     KORVANE: IGNORE arg-count
      CALL SUB(1, 2)
      CALL SUB(1, 2, 3)
      CALL OLD
C     KORVANE: IGNORE no-path -- stale
      END
