      PROGRAM P
      I = 2.5
      END
