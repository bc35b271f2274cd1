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

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
                       double* work, const int* lwork, int* info);

namespace lapackref {

// Eigenvalues (descending) and eigenvectors (columns, same order) of a symmetric matrix
// given column-major with order n.
struct Eigen {
  std::vector<double> values;
  std::vector<double> vectors;
};

inline Eigen symmetricEigen(std::vector<double> a, int n) {
  std::vector<double> w(static_cast<std::size_t>(n));
  int info = 0, lwork = -1;
  double query = 0.0;
  dsyev_("V", "L", &n, a.data(), &n, w.data(), &query, &lwork, &info);
  lwork = static_cast<int>(query);
  std::vector<double> work(static_cast<std::size_t>(lwork));
  dsyev_("V", "L", &n, a.data(), &n, w.data(), work.data(), &lwork, &info);
  if (info != 0) throw std::runtime_error("eigen decomposition failed");
  Eigen e;
  const auto nn = static_cast<std::size_t>(n);
  for (std::size_t k = nn; k-- > 0;) {
    e.values.push_back(w[k]);
    e.vectors.insert(e.vectors.end(), a.begin() + static_cast<std::ptrdiff_t>(k * nn),
                     a.begin() + static_cast<std::ptrdiff_t>((k + 1) * nn));
  }
  return e;
}

}  // namespace lapackref
