      INCLUDE 'inc17.f'
      X = 16
