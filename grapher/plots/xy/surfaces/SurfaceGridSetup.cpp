/*
 * Prepares the numbers a response surface is predicted from: the span of each axis, the
 * coordinates of the nodes, and predictors from which a hull can be built. Spans come first, as
 * the nodes are laid out between their ends.
 */
#include "plots/xy/surfaces/SurfaceGridSetup.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/AxisRange.h"
#include "project/numeric/ValueScale.h"

namespace graph::plots {

AxisSpan SurfaceSpan(float lo, float hi, std::optional<AxisSpan> axis) {
  AxisSpan span{lo, hi};
  std::vector<float> ticks;
  if (grapher::GetNiceAxisRange(lo, hi, ticks, 5, 0.02)) span = {ticks.front(), ticks.back()};
  // The diagram's axis overrides the nice range. An axis of 0 to 10 has an inset of 0.01 and
  // yields 0.01 to 9.99.
  if (axis) span = *axis;
  const float inset = 0.001f * (span.high - span.low);
  return {span.low + inset, span.high - inset};
}

bool SurfaceNodes(AxisSpan first, AxisSpan second, int n, SurfaceGrid& grid, std::vector<float>& x1,
                  std::vector<float>& x2) {
  // A single node would make the step a division by zero.
  if (n < 2) return false;
  grid = SurfaceGrid{first.low, first.high, second.low, second.high, n, n};
  const float d1 = (first.high - first.low) / static_cast<float>(n - 1);
  const float d2 = (second.high - second.low) / static_cast<float>(n - 1);
  x1.clear();
  x2.clear();
  // Node (i, j) lands at index i * n + j. For n = 3 on 0..2 and 0..20, x1 runs 0, 0, 0, 1, 1, 1,
  // 2, 2, 2 and x2 repeats 0, 10, 20.
  float a = first.low;
  for (int i = 0; i < n; ++i, a += d1) {
    float b = second.low;
    for (int j = 0; j < n; ++j, b += d2) {
      x1.push_back(a);
      x2.push_back(b);
    }
  }
  return true;
}

bool SeparatePredictors(std::vector<float>& first, const std::vector<float>& second) {
  if (first.empty() || first.size() != second.size()) return true;
  const double magnitude = std::fmax(grapher::LargestMagnitude(first), grapher::LargestMagnitude(second));
  // One pair that differs is enough to leave the predictors alone.
  for (std::size_t i = 0; i < first.size(); ++i)
    if (std::fabs(first[i] - second[i]) > grapher::SameValueTolerance(magnitude)) return true;
  // A thousandth of the values' magnitude for a smallest value at zero (0.001 when all are 0).
  float& smallest = *std::min_element(first.begin(), first.end());
  const double nearZero = magnitude > 0 ? 0.001 * magnitude : 0.001;
  // A smallest value of 5 drops by 1 % to 4.95; one at zero, beside a largest of 100, drops by
  // 0.1, since 1 % of zero would move nothing.
  smallest -= static_cast<float>(grapher::CountsAsZero(smallest, magnitude) ? nearZero : 0.01 * std::fabs(smallest));
  return true;
}

}  // namespace graph::plots
