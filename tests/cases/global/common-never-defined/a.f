      PROGRAM M
      SAVE /Z/
      CONTINUE
      END
