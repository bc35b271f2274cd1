/*
 * Decides whether differences between values are mere rounding, by comparing them with a fixed
 * share of the values' own magnitude.
 */
#include "project/numeric/ValueScale.h"

#include <cmath>

namespace grapher {

namespace {

constexpr double kSameShare = 1e-6;

}  // namespace

double LargestMagnitude(const std::vector<float>& values) {
  double largest = 0;
  for (float v : values) largest = std::fmax(largest, std::fabs(static_cast<double>(v)));
  return largest;
}

double SameValueTolerance(double magnitude) { return kSameShare * std::fabs(magnitude); }

bool CountsAsZero(double value, double magnitude) { return std::fabs(value) <= SameValueTolerance(magnitude); }

bool NegligibleRange(double low, double high) {
  // The negated comparison makes NaN limits, and a high below low, count as negligible.
  return !(high - low > SameValueTolerance(std::fmax(std::fabs(low), std::fabs(high))));
}

bool NegligibleBeside(double low, double high, double besideSpan) {
  const double magnitude = std::fmax(std::fmax(std::fabs(low), std::fabs(high)), std::fabs(besideSpan));
  return !(high - low > SameValueTolerance(magnitude));
}

bool NegligibleSpread(double squaredDeviations, double sumOfSquares) {
  // Both sums are squares, so the share is squared as well: 1e-12 of the sum of squares.
  return !(squaredDeviations > kSameShare * kSameShare * sumOfSquares);
}

}  // namespace grapher
