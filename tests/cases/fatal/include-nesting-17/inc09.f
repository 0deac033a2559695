      INCLUDE 'inc10.f'
      X = 9
