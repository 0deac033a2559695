      INCLUDE 'inc13.f'
      X = 12
