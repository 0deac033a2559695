      INCLUDE 'inc02.f'
      X = 1
