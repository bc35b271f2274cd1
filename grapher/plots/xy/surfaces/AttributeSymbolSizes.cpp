/*
 * Maps values to symbol sizes with a straight line, either through the values or through their
 * square roots, and marks the items that count as zero. Both functions judge equality and zero
 * with a tolerance scaled to the values' magnitude, so tiny and huge data behave alike.
 */
#include "plots/xy/surfaces/AttributeSymbolSizes.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/ValueScale.h"

namespace graph::plots {

std::vector<float> AttributeSymbolSizes(const std::vector<float>& values, float s0, float s1, bool valueIsDiameter) {
  // The middle size stands for all items when the values or the two sizes do not differ, which
  // would leave no slope to compute.
  std::vector<float> sizes(values.size(), (s0 + s1) / 2);
  if (values.empty()) return sizes;
  const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  double vmin = *lo;
  const double vmax = *hi;
  // Symbol sizes are page fractions; the values are judged on their own scale.
  const double same = grapher::SameValueTolerance(std::fmax(std::fabs(vmin), std::fabs(vmax)));
  if (std::fabs(s1 - s0) < 1e-6f || std::fabs(vmax - vmin) <= same) return sizes;
  // A minimum just below zero, within the tolerance, still counts as non-negative and is lifted to
  // 0 for the root; clearly negative data fall back to the diameter scale.
  if (!valueIsDiameter && vmin >= -same) {
    vmin = std::max(vmin, 0.0);
    const double scale = (s1 - s0) / (std::sqrt(vmax) - std::sqrt(vmin));
    // With sizes 0.01 to 0.05 and values 0, 25 and 100 the scale is 0.004 and the offset 0.01, so
    // 25 gets 0.03; read as a diameter it would get 0.02.
    const double offset = s0 - std::sqrt(vmin) * scale;
    for (std::size_t i = 0; i < values.size(); ++i)
      sizes[i] = static_cast<float>(std::sqrt(std::max(0.0, static_cast<double>(values[i]))) * scale + offset);
  } else {
    const double scale = (s1 - s0) / (vmax - vmin);
    const double offset = s0 - scale * vmin;
    for (std::size_t i = 0; i < values.size(); ++i) sizes[i] = static_cast<float>(scale * values[i] + offset);
  }
  return sizes;
}

std::vector<bool> ZeroSymbolItems(const std::vector<float>& values, int mode) {
  std::vector<bool> zero(values.size(), false);
  const double same = grapher::SameValueTolerance(grapher::LargestMagnitude(values));
  // One clearly negative value turns the marking off for all items.
  if (mode == 0 || std::any_of(values.begin(), values.end(), [same](float v) { return v < -same; })) return zero;
  for (std::size_t i = 0; i < values.size(); ++i) zero[i] = values[i] <= same;
  return zero;
}

}  // namespace graph::plots
