/* Assigns real 6.5 to L, integer under the default implicit types. */
C     the second folder given
      L = 6.5
