#pragma once
// Rounding to the nearest integer with halves away from zero, for device values: limited to
// +-2^26, far beyond any page in device units, so that sums and differences of a few such
// values cannot overflow int whatever a loaded file holds.

#include <algorithm>
#include <cmath>

namespace graph {

inline constexpr int kDeviceLimit = 1 << 26;

inline int RoundNearest(double v) {
  const double r = v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5);
  if (!(r > -kDeviceLimit)) return -kDeviceLimit;  // also catches NaN
  if (r >= kDeviceLimit) return kDeviceLimit;
  return static_cast<int>(r);
}

// Truncation toward zero within the same limits; not a number (a degenerate scaling) gives 0.
inline int TruncateNearZero(double v, int limit = kDeviceLimit) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -static_cast<double>(limit), static_cast<double>(limit)));
}

}  // namespace graph
