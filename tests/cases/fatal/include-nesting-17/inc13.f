      INCLUDE 'inc14.f'
      X = 13
