#pragma once
// Cubic B-spline evaluation on a knot sequence and the banded Cholesky solve of the penalised
// normal equations. Arrays are 0-based in memory; the index arguments and results (left
// interval, knot counts) keep the 1-based convention of the classic B-spline routines, so
// t[left - 1] is knot number left.

namespace models::spline {

// The interval of x in the first n knots: the largest left with t(left) <= x; mflag -1 below
// t(1) (left 1), +1 at or above t(n) (left n), else 0.
int interv(const double* t, int n, double x, int* mflag);

// Values of the jhigh non-zero B-splines of order jhigh at x in interval left (index 1 starts,
// index 2 raises the order of the previous call by continuing its recursion in state).
struct BsplvbState {
  int j = 1;
  double deltal[20] = {};
  double deltar[20] = {};
};
void bsplvb(const double* t, int jhigh, int index, double x, int left, double* biatx, BsplvbState& state);

// Values and derivatives up to nderiv - 1 of the k non-zero B-splines at x: dbiatx is k x nderiv
// column-major, a a k x k work area.
void bsplvd(const double* t, int k, double x, int left, double* a, double* dbiatx, int nderiv);

// The jderiv-th derivative at x of the spline with n coefficients of order k on knots t.
double bvalue(const double* t, const double* bcoef, int n, int k, double x, int jderiv);

// Factors a symmetric positive definite band matrix stored by diagonals (lda rows, band width
// m, diagonal in row m + 1); returns 0, or the first column whose pivot is not positive.
int dpbfa(double* abd, int lda, int n, int m);
// Solves with the factor of dpbfa, b in place.
void dpbsl(const double* abd, int lda, int n, int m, double* b);

}  // namespace models::spline
