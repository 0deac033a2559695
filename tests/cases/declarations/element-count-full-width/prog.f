      PROGRAM P
      COMMON /B/ C(300,300), D(1000,1000,1000)
      C(1,1) = 0.0
      D(1,1,1) = 0.0
      END
      SUBROUTINE S
      COMMON /B/ C(300,100), D(1000)
      PRINT *, C(1,1), D(1)
      END
