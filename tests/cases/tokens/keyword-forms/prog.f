      PROGRAM K
      LOGICAL X
      DIMENSION(3) = 1.0
      PRECISION = DIMENSION + FUNCTION
      ASSIGN 10 TO N
      X = PRECISION .GT. 0.0
      IF (X) THEN
         BLOCKDATA = DOUBLEPRECISION
      ELSEIF (X) THEN
         N = 1
      ELSE IF (X) THEN
         N = 2
      ENDIF
      DOWHILE (X)
         X = .FALSE.
      ENDDO
   10 continue
      IF(X) = 2
      end
