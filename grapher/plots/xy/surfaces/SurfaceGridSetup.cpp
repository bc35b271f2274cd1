#include "plots/xy/surfaces/SurfaceGridSetup.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/AxisRange.h"

namespace graph::plots {

AxisSpan SurfaceSpan(float lo, float hi, std::optional<AxisSpan> axis) {
  AxisSpan span{lo, hi};
  std::vector<float> ticks;
  if (grapher::GetNiceAxisRange(lo, hi, ticks, 5, 0.02)) span = {ticks.front(), ticks.back()};
  if (axis) span = *axis;
  const float inset = 0.001f * (span.high - span.low);
  return {span.low + inset, span.high - inset};
}

bool SurfaceNodes(AxisSpan first, AxisSpan second, int n, SurfaceGrid& grid, std::vector<float>& x1,
                  std::vector<float>& x2) {
  if (n < 2) return false;
  grid = SurfaceGrid{first.low, first.high, second.low, second.high, n, n};
  const float d1 = (first.high - first.low) / static_cast<float>(n - 1);
  const float d2 = (second.high - second.low) / static_cast<float>(n - 1);
  x1.clear();
  x2.clear();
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
  for (std::size_t i = 0; i < first.size(); ++i)
    if (std::fabs(first[i] - second[i]) > 1e-6f) return true;
  float& smallest = *std::min_element(first.begin(), first.end());
  smallest -= std::fabs(smallest) < 1e-6f ? 0.001f : 0.01f * std::fabs(smallest);
  return true;
}

}  // namespace graph::plots
