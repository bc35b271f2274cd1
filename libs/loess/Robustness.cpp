#include "Robustness.h"

#include <algorithm>
#include <cmath>

namespace loesslib {

double Median(std::vector<double>& values) {
  const std::size_t n = values.size();
  const std::size_t half = n / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(half), values.end());
  const double upper = values[half];
  if (n % 2 == 1) return upper;
  const double lower = *std::max_element(values.begin(), values.begin() + static_cast<long>(half));
  return (lower + upper) / 2;
}

bool BisquareWeights(const double* residuals, long n, std::vector<double>& weights) {
  std::vector<double> absolute(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i) absolute[static_cast<std::size_t>(i)] = std::fabs(residuals[i]);
  const double cut = 6 * Median(absolute);
  if (!(cut > 0)) return false;
  weights.resize(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i) {
    const double u = std::fabs(residuals[i]) / cut;
    // Tiny residuals keep full weight and those at the cut lose it all, sparing rounding noise.
    double& w = weights[static_cast<std::size_t>(i)];
    if (u <= 0.001)
      w = 1;
    else if (u > 0.999)
      w = 0;
    else
      w = (1 - u * u) * (1 - u * u);
  }
  return true;
}

}  // namespace loesslib
