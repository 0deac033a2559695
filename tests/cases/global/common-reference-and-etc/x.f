      PROGRAM M
      CALL Q1
      CALL Q2
      CALL Q3
      END
      SUBROUTINE Q1
      COMMON /K/ A(2), B(2), C, D, E, F
      C = 1.0
      END
      SUBROUTINE Q2
      COMMON /K/ G, H, O, P
      G = 1.0
      END
      SUBROUTINE Q3
      COMMON /K/ S, T, U, V, W, Z
      S = 1.0
      END
