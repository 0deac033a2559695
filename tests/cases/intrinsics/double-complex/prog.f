      SUBROUTINE S(Z, C, D, R, I)
      DOUBLE COMPLEX Z
      COMPLEX C
      DOUBLE PRECISION D
      REAL R
      INTEGER I
C     specific names: silent where the result type fits the target
      D = DIMAG(Z) + DREAL(Z) + CDABS(Z) + ZABS(Z)
      Z = DCONJG(Z) + DCMPLX(D) + DCMPLX(D, D) + DCMPLX(C) + DCMPLX(I)
      Z = CDSQRT(Z) + CDEXP(Z) + CDLOG(Z) + CDSIN(Z) + CDCOS(Z)
      Z = ZSQRT(Z) + ZEXP(Z) + ZLOG(Z) + ZSIN(Z) + ZCOS(Z)
C     result types shown by narrower targets
      R = DIMAG(Z)
      R = DREAL(Z)
      R = CDABS(Z)
      C = DCONJG(Z)
      C = DCMPLX(R)
      C = ZLOG(Z)
C     generics of a double complex argument
      R = ABS(Z)
      R = AIMAG(Z)
      R = DBLE(Z)
      C = CONJG(Z)
      C = SQRT(Z)
      C = EXP(Z)
      C = LOG(Z)
      C = SIN(Z)
      C = COS(Z)
      I = INT(Z)
      R = REAL(Z)
      C = CMPLX(Z)
      R = AIMAG(C)
      C = CONJG(C)
C     misuse
      Z = DCMPLX(D, R)
      Z = DCMPLX(D, D, D)
      C = CSQRT(Z)
      R = CABS(Z)
      Z = DCONJG(C)
      D = DIMAG(D)
      Z = MAX(Z, Z)
      END
