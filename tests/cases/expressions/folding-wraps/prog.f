      PROGRAM P
      PARAMETER (N1 = 12 .AND. 10, N2 = 12 .OR. 3, N3 = 12 .NEQV. 10)
      PARAMETER (N4 = -(.NOT. 5), N5 = .NOT. (6 .EQV. 3))
      PARAMETER (N6 = 256*256 + 5, N7 = (-32767-1)/(-1) + 2)
      PARAMETER (N8 = 0**(-1), N9 = 2**(-16))
      PARAMETER (NA = 7/2*2, NB = -7/2)
      COMMON /BLK/ A(N1), B(N2), C(N3), D(N4), E(N5), F(N6), G(N7),
     &   H(N8:1), Q(N9:2), R(NA), S(NB:0)
      PRINT *, A(1)
      END
