#pragma once
// The level-1 routines of the system's reference BLAS, called in their Fortran form: every
// argument by address. The dot product and the norm, where the least-squares fits spend most of
// their time, are summed here in four independent running sums, which the processor adds in
// parallel where the reference routines wait for each addition in turn.

#include <cmath>

extern "C" {
void daxpy_(const int* n, const double* a, const double* x, const int* incx, double* y, const int* incy);
double dnrm2_(const int* n, const double* x, const int* incx);
void dscal_(const int* n, const double* a, double* x, const int* incx);
void dcopy_(const int* n, const double* x, const int* incx, double* y, const int* incy);
}

namespace models::blas {

inline double Dot(int n, const double* x, const double* y) {
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    s0 += x[i] * y[i];
    s1 += x[i + 1] * y[i + 1];
    s2 += x[i + 2] * y[i + 2];
    s3 += x[i + 3] * y[i + 3];
  }
  for (; i < n; ++i) s0 += x[i] * y[i];
  return (s0 + s1) + (s2 + s3);
}
inline void Axpy(int n, double a, const double* x, double* y) {
  const int one = 1;
  if (n > 0) daxpy_(&n, &a, x, &one, y, &one);
}
// The plain root of the sum of squares; the reference routine's scaled sum only where squares
// could overflow or underflow.
inline double Norm(int n, const double* x) {
  if (n <= 0) return 0.0;
  const double squares = Dot(n, x, x);
  if (std::isfinite(squares) && squares > 1e-280 && squares < 1e280) return std::sqrt(squares);
  const int one = 1;
  return dnrm2_(&n, x, &one);
}
inline void Scale(int n, double a, double* x) {
  const int one = 1;
  if (n > 0) dscal_(&n, &a, x, &one);
}
inline void Copy(int n, const double* x, double* y) {
  const int one = 1;
  if (n > 0) dcopy_(&n, x, &one, y, &one);
}

}  // namespace models::blas
