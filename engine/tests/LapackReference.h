#pragma once
// Independent references computed with LAPACK, for the tests only.
#include <stdexcept>
#include <vector>

extern "C" {
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetri_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork, int* info);
}

namespace lapackref {

// The inverse of a general square matrix (column-major, order n).
inline std::vector<double> inverse(std::vector<double> a, int n) {
  std::vector<int> pivots(static_cast<std::size_t>(n));
  int info = 0;
  dgetrf_(&n, &n, a.data(), &n, pivots.data(), &info);
  if (info != 0) throw std::runtime_error("singular matrix");
  const int lwork = 64 * n;
  std::vector<double> work(static_cast<std::size_t>(lwork));
  dgetri_(&n, a.data(), &n, pivots.data(), work.data(), &lwork, &info);
  if (info != 0) throw std::runtime_error("inverse failed");
  return a;
}

}  // namespace lapackref
