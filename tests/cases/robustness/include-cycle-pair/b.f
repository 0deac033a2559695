      X = 1.0
      INCLUDE 'a.f'
      Y = 2.0
