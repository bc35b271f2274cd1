/*
 * Works on a copy and moves it back after the last check, so that a refusal cannot leave the
 * values half changed.
 */
#include "plots/xy/items/PlotValueTransform.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/ValueTransforms.h"

namespace graph::plots {

TransformResult TransformPlotValues(std::vector<float>& values, int code, float constant, bool jitter) {
  std::vector<float> result = values;
  if (code > 0 && !grapher::TransformValues(result, code, constant)) return TransformResult::Refused;
  // Tested without a transformation too, so a NaN already among the input is refused.
  if (!std::all_of(result.begin(), result.end(), [](float v) { return std::isfinite(v); }))
    return TransformResult::Refused;
  if (jitter) grapher::JitterValues(result, 0.02);
  values = std::move(result);
  return TransformResult::Applied;
}

}  // namespace graph::plots
