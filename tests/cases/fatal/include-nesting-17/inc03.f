      INCLUDE 'inc04.f'
      X = 3
