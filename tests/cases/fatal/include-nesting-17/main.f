      INCLUDE 'inc01.f'
      X = 0
      END
