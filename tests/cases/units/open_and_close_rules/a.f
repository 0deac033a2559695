      INCLUDE 'sub.f'
      BLOCK DATA
      COMMON /B/ Z
      DATA Z /1.0/
