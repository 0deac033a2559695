      INCLUDE 'inc15.f'
      X = 14
