      PROGRAM P
      INCLUDE 'b.f'
      END
