      PROGRAM NUMS
      REAL X, Y
      DOUBLE PRECISION D
      INTEGER I
      X = .5 + 1.E5 + 2.5E-3
      Y = 1 000.25
      D = 1.5D3
      I = 70000
      IF (1.GT.2) I = 3
      WRITE (6, 100) X, Y, D, I
  100 FORMAT (1X, 3HX= , 2E10.3, F8.2, I5)
      END
