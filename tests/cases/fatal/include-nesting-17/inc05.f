      INCLUDE 'inc06.f'
      X = 5
