      INCLUDE 'inc11.f'
      X = 10
