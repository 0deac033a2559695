      PROGRAM P
      INTEGER I
      REAL R
      DOUBLE PRECISION D
      COMPLEX C
      LOGICAL L
      CHARACTER S
      DOUBLE COMPLEX Z, Y, ZP
      PARAMETER (ZP = (1.0D0, 2.0D0))
C     arithmetic: every numeric operand gives double complex
      Z = Z + I
      Z = R * Z
      Z = Z - D
      Z = C / Z
      Z = Z ** Y
      Z = -Z
      Z = Z + L
      Z = S * Z
      Z = Z + 2HAB
      L = .NOT. Z
      Z = D * C
C     relational: equal or not, never ordered
      L = Z .EQ. I
      L = R .NE. Z
      L = Z .EQ. D
      L = C .EQ. Z
      L = Z .NE. Y
      L = Z .LT. R
      L = D .GE. Z
      L = Z .EQ. L
      L = Z .EQ. 'A'
C     assignment
      I = Z
      R = Z
      D = Z
      C = Z
      Z = I
      Z = R
      Z = D
      Z = C
      L = Z
      Z = L
      S = Z
C     constants with a double precision part are double complex
      Z = (1.0D0, 0.0D0)
      C = (1.0D0, 2.0D0)
      C = (1.0, 2.0)
      C = (1.0D0, 2)
      D = (0D0, -1D0)
C     an integer quotient met in double complex
      Z = Z + I/2
      Z = I/2
      Z = Z + ZP
      END
