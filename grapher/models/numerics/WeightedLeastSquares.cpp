#include "models/numerics/WeightedLeastSquares.h"

#include <cmath>

#include "models/numerics/Blas.h"
#include "models/numerics/QrDecomposition.h"

namespace models {

MODELS_VECTOR_KERNEL int wqrls(const double* x, const int* n, const int* p, double* y, const double* w, double* b, double* fitted,
          double* qty, double* qr, double* qraux, int* rank, int* jpvt, double* work1, double* work2, double* work3) {
  const int rows = *n, cols = *p;
  double* root = work1;     // sqrt(w), 0 for a zero weight
  double* inverse = work2;  // 1/sqrt(w), 0 for a zero weight
  bool zeroWeight = false;
  for (int i = 0; i < rows; ++i) {
    if (w[i] > 0) {
      root[i] = std::sqrt(w[i]);
      inverse[i] = 1.0 / root[i];
    } else {
      root[i] = inverse[i] = 0;
      zeroWeight = true;
    }
  }
  if (*rank == 0) {
    for (int j = 0; j < cols; ++j)
      for (int i = 0; i < rows; ++i) qr[i + static_cast<long>(j) * rows] = x[i + static_cast<long>(j) * rows] * root[i];
    for (int i = 0; i < rows; ++i) y[i] *= root[i];
    for (int j = 0; j < cols; ++j) jpvt[j] = j + 1;
    // Relative: a column is collinear when its norm falls below this share of its own starting
    // norm, so the rank does not depend on the columns' units.
    const double tol = 1e-7;
    dqrdc2(qr, n, n, p, qraux, jpvt, work3, rank, &tol);
  }
  const int job = 101;
  int info = 0;
  double unused = 0;
  dqrsl(qr, n, n, rank, qraux, y, &unused, qty, b, &unused, fitted, &job, &info);
  for (int i = 0; i < rows; ++i) fitted[i] *= inverse[i];
  // Back into input column order; the columns moved aside carry no coefficient.
  for (int j = 0; j < cols; ++j) work3[j] = j < *rank ? b[j] : 0.0;
  for (int j = 0; j < cols; ++j) b[jpvt[j] - 1] = work3[j];
  if (zeroWeight) {
    for (int i = 0; i < rows; ++i) {
      if (w[i] > 0) continue;
      double sum = 0;
      for (int j = 0; j < cols; ++j) sum += x[i + static_cast<long>(j) * rows] * b[j];
      fitted[i] = sum;
    }
  }
  return 0;
}

}  // namespace models
