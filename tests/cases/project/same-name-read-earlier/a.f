      PROGRAM M
      CALL SUB(2.5)
      END
