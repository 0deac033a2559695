      INCLUDE 'inc12.f'
      X = 11
