      INCLUDE 'inc03.f'
      X = 2
