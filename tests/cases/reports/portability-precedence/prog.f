      PROGRAM Q
      CHARACTER C1, C2
      DOUBLE PRECISION D, D2
      INTEGER I, IA(3), E2
      REAL R, RR, SS, TT, E1, E3
      COMMON /CD/ C1, D
      COMMON /CC/ C2
      COMMON /IR/ I, R
      COMMON /AR/ IA, D2
      EQUIVALENCE (RR, SS, TT), (E1, E2, E3)
      RR = 1.0
      E1 = 2.0
      PRINT *, RR, SS, TT, E1, E2, E3
      END
