      INCLUDE 'inc09.f'
      X = 8
