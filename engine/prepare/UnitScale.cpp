/*
 * Measures values against their own size. scaledNorm finds its scale and undoes it, whereas
 * constantOver relies on its caller to have scaled the values first, since its tolerance is
 * absolute.
 */
#include "prepare/UnitScale.h"

#include <algorithm>
#include <cmath>

namespace engine {

double largestMagnitude(std::span<const double> values) {
  double largest = 0.0;
  for (double v : values) largest = std::fmax(largest, std::fabs(v));
  return largest;
}

// A largest of 6 has binary exponent 2, so the scale is 0.25 and 6 becomes 1.5; scaled magnitudes
// peak in [1, 2).
double unitScale(double largest) { return largest > 0.0 ? std::ldexp(1.0, -std::ilogb(largest)) : 1.0; }

bool constantOver(std::span<const double> scaled, std::span<const double> weights) {
  constexpr double kRounding = 1e-10;  // of the largest magnitude, which scaling made near 1
  double low = HUGE_VAL, high = -HUGE_VAL;
  for (std::size_t i = 0; i < scaled.size(); ++i) {
    if (!(weights[i] > 0.0)) continue;
    low = std::min(low, scaled[i]);
    high = std::max(high, scaled[i]);
  }
  // With no positive weight, high - low is minus infinity, so the values count as constant.
  return !(high - low > kRounding);
}

double scaledNorm(std::span<const double> values, std::span<const double> weights, double centre) {
  double largest = 0.0;
  for (double v : values) largest = std::fmax(largest, std::fabs(v - centre));
  const double scale = unitScale(largest);
  double sum = 0.0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double d = (values[i] - centre) * scale;
    sum += weights[i] * d * d;
  }
  return std::sqrt(sum) / scale;
}

std::size_t heaviestSample(std::span<const double> weights) {
  return weights.empty() ? 0 : static_cast<std::size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin());
}

}  // namespace engine
