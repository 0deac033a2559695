      PROGRAM P
      INTEGER N
      N = 1
      INCLUDE 'inc.f'
      IF (N .GT. 2) GO TO 20
      IF (N .GT. 3) GO TO 30
      END
