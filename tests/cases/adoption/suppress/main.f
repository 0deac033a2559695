C     KORVANE: IGNORE unused-variable, set-but-unused -- kept for the old COMMON layout
      PROGRAM MAIN
      INTEGER I, J
      REAL X
C     KORVANE: IGNORE arg-count -- the extra argument is read by a later version
      CALL SUB(1, 2)
c korvane: ignore type-mismatch-assignment
      X = 'A'
      X =
* KORVANE : IGNORE TYPE-*--a comment between the lines of a statement covers the next
     1  'B'
      X = 3
     1  + 'C'
      END
