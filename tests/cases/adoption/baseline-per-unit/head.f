      FUNCTION F
      F = 1.0
      END
      FUNCTION G
      G = 2.0
      END
