#include "ordination/TValues.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The coefficients b regress an axis's scores x (weighted sd s) on variables standardised
// before their adjustment for the covariables, with the sample weights summing to G. Then
// sigma^2 = (1 - r^2) G s^2 / df and Var(b_j) = sigma^2 [(sum_i a_i z_i z_i')^-1]_jj
// = sigma^2 VIF_j / G, VIF_j the diagonal of the inverse of the weighted cross-products.
// So SE(b_j) = s sqrt((1 - r^2) / df) sqrt(VIF_j): the axis scale s is the sd of the regressed scores.
std::vector<double> tValues(const TValueInput& in) {
  const auto q = static_cast<std::size_t>(in.q);
  std::vector<double> t(in.coefficients.begin(), in.coefficients.begin() + static_cast<std::ptrdiff_t>(4 * q));
  // Without residual degrees of freedom there is no standard error to divide by.
  if (in.degreesOfFreedom <= 0) {
    std::fill(t.begin(), t.end(), 0.0);
    return t;
  }
  for (std::size_t a = 0; a < 4; ++a) {
    const double r = in.correlations[a];
    const double v = (1.0 - r * r) / in.degreesOfFreedom;
    // The scale of the scores is that of the coefficients: only an axis without scores, whose
    // coefficients are 0, has no standard error.
    const double error = std::sqrt(v) * in.axisSd[a];
    const double factor = v > 1e-16 ? (error > 0.0 ? 1.0 / error : 0.0) : 100000000.0;
    for (std::size_t j = 0; j < q; ++j) t[a * q + j] *= factor / std::sqrt(std::max(in.inflation[j], 0.00001));
  }
  return t;
}

}  // namespace engine
