      SUBROUTINE S(I, J)
      COMMON /BLK/ K, L
      PRINT *, I, J, K, L
      END
      SUBROUTINE T
      PRINT *, 1
      END
      SUBROUTINE T
      PRINT *, 2
      END
      SUBROUTINE U
      CALL V
      END
