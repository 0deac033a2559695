      PROGRAM P
      CALL S
   10 STOP
