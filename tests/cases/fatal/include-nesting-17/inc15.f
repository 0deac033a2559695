      INCLUDE 'inc16.f'
      X = 15
