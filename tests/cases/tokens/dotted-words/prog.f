      PROGRAM D
      LOGICAL L, M
      L = .true. .AND. .FALSE.
      M = .NOT. L .eqv. .TRUE. .Or. L .NEQV. M
      I = 1 .EQQ. 2
      END
