C     Résumé: üÿþ€
* Ã©Ã¨
      PROGRAM P
      X = 1 ! ÿþ inline
      END
