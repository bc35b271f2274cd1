#pragma once
// Householder QR decomposition with limited column pivoting and the routines that solve and
// apply it. They keep the calling style of the published routines they derive from: scalars by
// address, column-major matrices with a leading dimension, 1-based column indices in jpvt, work
// areas from the caller, nothing allocated.

namespace models {

// |a| with the sign of b (+ when b >= 0).
double d_sign(const double* a, const double* b);

// Decomposes the n x p matrix x in place. Columns whose remaining norm falls below tol times
// their initial norm are moved to the end and left out of the rank k. jpvt comes in as 1..p and
// leaves with the input index of the column now at each position. work holds 2p doubles.
int dqrdc2(double* x, const int* ldx, const int* n, const int* p, double* qraux, int* jpvt, double* work, int* k,
           const double* tol);

// Solves and applies a dqrdc2 decomposition of rank k; job abcde asks for qy (a), qty (b..e),
// b (c), rsd (d), xb (e). Outputs not asked for are left alone. info is the index of a zero
// diagonal of R when b is asked for, else 0.
int dqrsl(double* x, const int* ldx, const int* n, const int* k, const double* qraux, const double* y, double* qy,
          double* qty, double* b, double* rsd, double* xb, const int* job, int* info);

// Solves R X = B for the k x k upper triangle r (leading dimension ldr) and nb right-hand sides
// held in b with the same leading dimension. info = c at the first zero diagonal met from below.
int ubacksolve(const double* r, const int* ldr, const int* k, double* b, const int* nb, int* info);

// Applies a decomposition (leading dimension n) to ny right-hand sides by job: 1 qty and fitted,
// 10 qty and residuals, 100 qty and coefficients, 1000 qty, 10000 qy; any other job: info -1.
int dqrapply(double* x, const int* n, const double* qraux, const int* k, const double* y, const int* ny, double* out1,
             double* out2, const int* job, int* info);

}  // namespace models
