      PROGRAM P
      X = 1.0                                                           !NOTE
C     A COMMENT                                                         PAST
      Y = 2.0                                                           ZZZ
      PRINT *, X, Y
      END                                                               TAIL
