#include "loess/PseudoInverse.h"

#include <algorithm>
#include <cmath>

namespace loesslib {

namespace {

// Eigenvalues below this share of the largest count as 0: a genuine rank loss leaves them at
// rounding level (1e-16), while real but collinear local terms stay far above it.
constexpr double kRelativeTolerance = 1e-11;

// Cyclic Jacobi rotations: accurate to rounding for the tiny matrices of local fits.
void JacobiEigen(double (&a)[kMaxTerms][kMaxTerms], int k, double (&v)[kMaxTerms][kMaxTerms]) {
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j) v[i][j] = i == j ? 1.0 : 0.0;
  for (int sweep = 0; sweep < 60; ++sweep) {
    double off = 0, diag = 0;
    for (int i = 0; i < k; ++i) {
      diag += a[i][i] * a[i][i];
      for (int j = i + 1; j < k; ++j) off += a[i][j] * a[i][j];
    }
    if (off <= 1e-34 * diag || off == 0) return;
    for (int p = 0; p < k; ++p) {
      for (int q = p + 1; q < k; ++q) {
        if (a[p][q] == 0) continue;
        const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1);
        const double s = t * c;
        for (int r = 0; r < k; ++r) {
          const double arp = a[r][p], arq = a[r][q];
          a[r][p] = c * arp - s * arq;
          a[r][q] = s * arp + c * arq;
        }
        for (int r = 0; r < k; ++r) {
          const double apr = a[p][r], aqr = a[q][r];
          a[p][r] = c * apr - s * aqr;
          a[q][r] = s * apr + c * aqr;
        }
        for (int r = 0; r < k; ++r) {
          const double vrp = v[r][p], vrq = v[r][q];
          v[r][p] = c * vrp - s * vrq;
          v[r][q] = s * vrp + c * vrq;
        }
      }
    }
  }
}

}  // namespace

bool PseudoInverseFirstColumn(const double* a, int k, double* g) {
  // The work arrays hold at most kMaxTerms terms.
  if (k < 1 || k > kMaxTerms) return false;
  // Equilibrating first keeps terms of very different sizes (x and x^2) from hiding each
  // other's eigenvalues.
  double scale[kMaxTerms];
  for (int i = 0; i < k; ++i) {
    const double d = a[i * k + i];
    scale[i] = d > 0 ? 1 / std::sqrt(d) : 0.0;
  }
  double m[kMaxTerms][kMaxTerms], v[kMaxTerms][kMaxTerms];
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j) m[i][j] = a[i * k + j] * scale[i] * scale[j];
  JacobiEigen(m, k, v);
  double largest = 0;
  for (int i = 0; i < k; ++i) largest = std::max(largest, m[i][i]);
  std::fill(g, g + k, 0.0);
  if (!(largest > 0)) return false;
  for (int e = 0; e < k; ++e) {
    const double lambda = m[e][e];
    if (lambda <= kRelativeTolerance * largest) continue;
    const double f = v[0][e] / lambda;
    for (int i = 0; i < k; ++i) g[i] += v[i][e] * f;
  }
  for (int i = 0; i < k; ++i) g[i] *= scale[i] * scale[0];
  return true;
}

}  // namespace loesslib
