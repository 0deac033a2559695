      INCLUDE 'inc08.f'
      X = 7
