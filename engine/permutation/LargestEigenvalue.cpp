/*
 * Rotates pairs of rows and columns until the off-diagonal part is negligible, then takes the
 * largest diagonal entry. The work is done in the caller's matrix, and an empty matrix gives 0.
 */
#include "permutation/LargestEigenvalue.h"

#include <algorithm>
#include <cmath>

namespace engine {

double largestEigenvalue(std::vector<double>& a, int k) {
  if (k <= 0) return 0.0;
  const auto n = static_cast<std::size_t>(k);
  auto at = [&](std::size_t i, std::size_t j) -> double& { return a[i * n + j]; };
  for (int sweep = 0; sweep < 60; ++sweep) {
    double off = 0.0, diagonal = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      diagonal += at(i, i) * at(i, i);
      for (std::size_t j = i + 1; j < n; ++j) off += at(i, j) * at(i, j);
    }
    // The test is relative to the diagonal, so the scale of the matrix hardly matters. After 60
    // sweeps the result is used even if this was not met.
    if (off <= 1e-30 * std::max(diagonal, 1e-300)) break;
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t q = p + 1; q < n; ++q) {
        const double apq = at(p, q);
        if (apq == 0.0) continue;
        const double theta = (at(q, q) - at(p, p)) / (2.0 * apq);
        // The smaller root keeps the rotation within 45 degrees. For rows (2, 1) and (1, 2), theta
        // is 0 and t is 1, and the diagonal becomes 1 and 3.
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::abs(theta) + std::sqrt(theta * theta + 1.0));
        const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
        for (std::size_t r = 0; r < n; ++r) {  // columns p and q
          const double arp = at(r, p), arq = at(r, q);
          at(r, p) = c * arp - s * arq;
          at(r, q) = s * arp + c * arq;
        }
        // Uses the values the column pass has just changed; both passes together preserve the
        // eigenvalues.
        for (std::size_t r = 0; r < n; ++r) {  // rows p and q
          const double apr = at(p, r), aqr = at(q, r);
          at(p, r) = c * apr - s * aqr;
          at(q, r) = s * apr + c * aqr;
        }
      }
  }
  double largest = at(0, 0);
  for (std::size_t i = 1; i < n; ++i) largest = std::max(largest, at(i, i));
  return largest;
}

}  // namespace engine
