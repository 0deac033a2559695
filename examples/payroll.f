C     A small payroll program with a few things worth a second look.
      PROGRAM PAYROL
      INTEGER NEMP, I
      REAL RATE(10), HOURS(10), TOTAL
      COMMON /PAY/ RATE, HOURS
      NEMP = 3
      CALL SETUP(NEMP)
      TOTAL = 0.0
      DO 10 I = 1, NEMP
         TOTAL = TOTAL + WAGE(I)
   10 CONTINUE
      WRITE (6, 100) TOTAL
  100 FORMAT (' TOTAL PAY ', F10.2)
      END

      SUBROUTINE SETUP(N)
      INTEGER N, I
      REAL RATE(10), HOURS(10)
      COMMON /PAY/ RATE, HOURS
      DO 20 I = 1, N
         RATE(I) = 12.5
         HOURS(I) = 40
   20 CONTINUE
      RETURN
      END

      REAL FUNCTION WAGE(K)
      INTEGER K
      REAL RATE(10), HOURS(9)
      COMMON /PAY/ RATE, HOURS
      INTEGER UNUSED
      WAGE = RATE(K) * HOURS(K)
      END
