      X = 1.0   ! SET X
      PRINT *, X                                                        00000020
      END
