      PROGRAM U
      END
