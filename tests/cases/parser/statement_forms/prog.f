      PROGRAM Q
      INTEGER N, I, K
      PARAMETER (N = 2)
      REAL X(3), A(2), B(2), Y
      DATA X(3) /N*0./
      DATA Y /N/
      DATA (A(I), B(I), I = 1, 2) /4*0./
      K = 10
      REWIND 10
      REWIND (10)
      REWIND (K)+1
      IF (Y .GT. 0.) IF (Y .LT. 1.) GOTO 10
      IF (Y .GT. 0.) IF (Y .LT. 1.) 10, 20, 30
   10 CONTINUE
   20 CONTINUE
   30 CONTINUE
   40
   60 INCLUDE 'none.inc'
      PRINT *, X, A, B, Y, K
   50 END
