      INCLUDE 'inc07.f'
      X = 6
