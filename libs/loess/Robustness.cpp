#include "loess/Robustness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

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

double NegligibleScale(const double* y, const double* prior, long n) {
  double response = 0, weight = 0;
  for (long i = 0; i < n; ++i) {
    response = std::max(response, std::fabs(y[i]));
    weight = std::max(weight, prior[i]);
  }
  return 1e-12 * response * std::sqrt(weight);
}

void BisquareWeights(const double* residuals, long n, double negligible, std::vector<double>& weights) {
  std::vector<double> absolute(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i) absolute[static_cast<std::size_t>(i)] = std::fabs(residuals[i]);
  const double cut = 6 * Median(absolute);
  weights.assign(static_cast<std::size_t>(n), 1.0);
  if (!(cut > negligible)) return;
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
}

bool Pseudovalues(const double* y, const double* fitted, const double* prior, const std::vector<double>& robust,
                  long n, double negligible, std::vector<double>& pseudo) {
  const auto cases = static_cast<std::size_t>(n);
  std::vector<double> absolute(cases);
  for (std::size_t i = 0; i < cases; ++i) absolute[i] = std::fabs(y[i] - fitted[i]) * std::sqrt(prior[i]);
  const double median = Median(absolute);
  if (!(6 * median > negligible)) return false;
  // With u a residual over six median residuals, the bisquare's influence u (1 - u^2)^2 has
  // the slope (1 - u^2)(1 - 5 u^2); the first factor is taken from the robustness weight the
  // fit used (the bisquare of the residual before), as its square root.
  const double fifthOfSquaredCut = 36 * median * median / 5;  // so 1 - r^2 / it is 1 - 5 u^2
  double slopes = 0;
  for (std::size_t i = 0; i < cases; ++i) {
    const double r = y[i] - fitted[i];
    slopes += (1 - r * r * prior[i] / fifthOfSquaredCut) * std::sqrt(robust[i]);
  }
  if (!(slopes != 0) || !std::isfinite(slopes)) return false;
  const double factor = static_cast<double>(n) / slopes;
  pseudo.resize(cases);
  for (std::size_t i = 0; i < cases; ++i) pseudo[i] = fitted[i] + factor * robust[i] * (y[i] - fitted[i]);
  return true;
}

}  // namespace loesslib
