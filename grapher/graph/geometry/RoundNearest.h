#pragma once
// Rounding to the nearest integer with halves away from zero, limited to the int range.

#include <climits>
#include <cmath>

namespace graph {

inline int RoundNearest(double v) {
  const double r = v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5);
  if (!(r > INT_MIN)) return INT_MIN;  // also catches NaN
  if (r >= INT_MAX) return INT_MAX;
  return static_cast<int>(r);
}

}  // namespace graph
