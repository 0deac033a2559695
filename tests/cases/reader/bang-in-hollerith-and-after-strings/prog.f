      PROGRAM H
      CHARACTER*4 E
      INTEGER K(5)
      DATA K /4H!*DE, 2H*!, 3H'!A, 2HA!, 1H!/
      E = 'AB' // 'C!' ! note
      E = 'AB'//'C' !note
      E = 'A''!'
      CALL S(2HAB)! tail
      CALL S(2H!!, E, K)
      J = 2HAB! note
      WRITE (6, 20) E
   20 FORMAT (1X, 2HA!, A4, 3H!!!)
      END
