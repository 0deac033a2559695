   20 N = 2
      IF (N .GT. 1) GO TO 40
   20 N = 3
