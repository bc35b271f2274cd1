#pragma once
// The level-1 routines of the system's reference BLAS, called in their Fortran form: every
// argument by address.

extern "C" {
double ddot_(const int* n, const double* x, const int* incx, const double* y, const int* incy);
void daxpy_(const int* n, const double* a, const double* x, const int* incx, double* y, const int* incy);
double dnrm2_(const int* n, const double* x, const int* incx);
void dscal_(const int* n, const double* a, double* x, const int* incx);
void dcopy_(const int* n, const double* x, const int* incx, double* y, const int* incy);
}

namespace models::blas {

inline double Dot(int n, const double* x, const double* y) {
  const int one = 1;
  return n > 0 ? ddot_(&n, x, &one, y, &one) : 0.0;
}
inline void Axpy(int n, double a, const double* x, double* y) {
  const int one = 1;
  if (n > 0) daxpy_(&n, &a, x, &one, y, &one);
}
inline double Norm(int n, const double* x) {
  const int one = 1;
  return n > 0 ? dnrm2_(&n, x, &one) : 0.0;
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
