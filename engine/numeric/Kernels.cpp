/*
 * Small loops for centring, orthogonalising, scaling and regressing score vectors, and for passing
 * between sample and species scores. Most work in place on the caller's spans and check no sizes,
 * so the weights and tables must match the vector's length. `orthogm` runs `orthog` row by row,
 * and `wnorm` takes its norm from `weightedSquares`.
 */
#include "numeric/Kernels.h"

#include <cmath>
#include <vector>

#include "numeric/PackedMatrix.h"

namespace engine {

// The sum is not divided by the total weight, so the weights must add up to 1. Values 1 and 3 with
// weights 0.25 and 0.75 have mean 2.5 and become -1.5 and 0.5.
double wcenter(std::span<double> x, std::span<const double> w) {
  if (x.empty()) return 0.0;
  double mean = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) mean += w[i] * x[i];
  for (double& v : x) v -= mean;
  return mean;
}

void orthog(std::span<double> x, std::span<const double> b, int ld, int k, std::span<double> c,
            std::span<const double> w) {
  const std::size_t n = x.size();
  for (int j = 0; j < k; ++j) {
    const double* col = b.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(ld);
    double cj = 0.0;
    for (std::size_t i = 0; i < n; ++i) cj += w[i] * x[i] * col[i];
    // The product is not divided by the column's own norm, so the columns of b must have unit
    // weighted norm. Reducing x before the next column is what makes the pass a modified one.
    for (std::size_t i = 0; i < n; ++i) x[i] -= cj * col[i];
    if (!c.empty()) c[static_cast<std::size_t>(j)] = cj;
  }
}

void orthogm(std::span<double> a, int r, int n, std::span<const double> b, int ldb, int k, std::span<double> cOut,
             int ldc, std::span<const double> w) {
  if (k <= 0 || r <= 0) return;
  // Values of one row lie r apart in a, so each row is copied out for `orthog`, which needs them
  // side by side, and written back afterwards.
  std::vector<double> row(static_cast<std::size_t>(n)), c(static_cast<std::size_t>(k));
  for (int i = 0; i < r; ++i) {
    for (int s = 0; s < n; ++s) row[static_cast<std::size_t>(s)] = a[static_cast<std::size_t>(s * r + i)];
    orthog(row, b, ldb, k, c, w);
    for (int j = 0; j < k; ++j) cOut[static_cast<std::size_t>(i * ldc + j)] = c[static_cast<std::size_t>(j)];
    for (int s = 0; s < n; ++s) a[static_cast<std::size_t>(s * r + i)] = row[static_cast<std::size_t>(s)];
  }
}

double weightedSquares(std::span<const double> x, std::span<const double> w) {
  double sum = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) sum += w[i] * x[i] * x[i];
  return sum;
}

bool wnorm(std::span<double> x, std::span<const double> w) {
  if (x.empty()) return true;
  const double s = weightedSquares(x, w);
  // Returning before the division keeps a vector that is all but zero from being blown up into
  // rounding noise.
  if (s < 1e-8) return true;
  const double scale = 1.0 / std::sqrt(s);
  for (double& v : x) v *= scale;
  return false;
}

void putcol(std::span<const double> x, int j, std::span<double> a, int ld) {
  const std::size_t start = static_cast<std::size_t>(j) * static_cast<std::size_t>(ld);
  for (std::size_t i = 0; i < x.size(); ++i) a[start + i] = x[i];
}

// Walks the same runs as `wasamp` but adds into the species, so u has to be cleared first; a
// species found in no sample stays 0.
void waspec(std::span<const double> s, std::span<double> u, const SparseRuns& data) {
  for (double& v : u) v = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i)
    for (int e = data.ibeg[i]; e < data.iend[i]; ++e)
      u[static_cast<std::size_t>(data.ispec[static_cast<std::size_t>(e)])] += s[i] * data.yval[static_cast<std::size_t>(e)];
}

void wasamp(std::span<const double> u, std::span<double> s, const SparseRuns& data) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    double sum = 0.0;
    for (int e = data.ibeg[i]; e < data.iend[i]; ++e)
      sum += data.yval[static_cast<std::size_t>(e)] * u[static_cast<std::size_t>(data.ispec[static_cast<std::size_t>(e)])];
    s[i] = sum;
  }
}

MinMax rminmax(std::span<const double> x) {
  // The start values lie outside the expected range, and the two tests are independent, so the
  // first value can set both.
  MinMax m{-1e10, 1e10};
  for (double v : x) {
    if (v > m.maximum) m.maximum = v;
    if (v < m.minimum) m.minimum = v;
  }
  return m;
}

void regpack(std::span<double> x, std::span<double> c, std::span<double> t, int k, std::span<const double> z,
             std::span<const double> p) {
  const std::size_t n = x.size();
  if (k <= 0) {
    for (double& v : x) v = 0.0;
    return;
  }
  // All of t must be summed before x is overwritten, and c needs the whole of t. With z = -1, 1, P
  // = 1 and weighted scores 0.5, 1.5, t and c are 1 and the fitted values -1 and 1.
  const auto kk = static_cast<std::size_t>(k);
  for (std::size_t j = 0; j < kk; ++j) {
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) sum += z[i * kk + j] * x[i];
    t[j] = sum;
  }
  for (std::size_t j = 0; j < kk; ++j) {
    double sum = 0.0;
    for (std::size_t l = 0; l < kk; ++l) sum += p[packedIndex(j, l)] * t[l];
    c[j] = sum;
  }
  for (std::size_t i = 0; i < n; ++i) {
    double sum = 0.0;
    for (std::size_t j = 0; j < kk; ++j) sum += z[i * kk + j] * c[j];
    x[i] = sum;
  }
}

double rmsscale(std::span<const double> x, std::span<const double> u, const SparseRuns& data, double total) {
  double sum = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i)
    for (int e = data.ibeg[i]; e < data.iend[i]; ++e) {
      const double d = x[i] - u[static_cast<std::size_t>(data.ispec[static_cast<std::size_t>(e)])];
      sum += data.yval[static_cast<std::size_t>(e)] * d * d;
    }
  // With a total of 4 and a sum of 1 the scale is about 2. When every sample sits on its species
  // the sum is 0 and the scale stops at 1e5 for a positive total.
  return std::sqrt(total / (1e-10 * total + sum));
}

}  // namespace engine
