      INCLUDE 'inc18.f'
      X = 17
