      INCLUDE 'inc05.f'
      X = 4
