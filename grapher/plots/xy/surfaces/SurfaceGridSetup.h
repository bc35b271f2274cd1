#pragma once
// The square grid on which a response surface is predicted: each predictor's nice range, or the
// diagram's axis range when it has one, kept 0.1 % inside at both ends.

#include <optional>
#include <vector>

#include "plots/xy/contours/Surface.h"

namespace graph::plots {

struct AxisSpan {
  float low;
  float high;
};

// The span of one predictor's grid from its data range [lo, hi].
AxisSpan SurfaceSpan(float lo, float hi, std::optional<AxisSpan> axis);

// n x n nodes, the first predictor outer and the second inner, each coordinate made by
// repeated addition of the step; false for n below 2.
bool SurfaceNodes(AxisSpan first, AxisSpan second, int n, SurfaceGrid& grid, std::vector<float>& x1,
                  std::vector<float>& x2);

// When both predictors are equal everywhere (within grapher::SameValueTolerance of their largest
// magnitude) their points lie on a line and no hull can enclose them: the first predictor's
// smallest value is lowered a little.
bool SeparatePredictors(std::vector<float>& first, const std::vector<float>& second);

}  // namespace graph::plots
