#pragma once
// The contour levels proposed for a fitted surface: nice values between the 0.1 and 0.9
// quantiles of the predictions, optionally kept within the values the response can take. The
// levels are held in double, each the decimal its nice value names (5e12, not 4999999913984).

#include <optional>
#include <vector>

#include "plots/xy/surfaces/SurfaceGridSetup.h"

namespace graph::plots {

struct LevelProposal {
  std::vector<double> levels;
  double low;  // bounds offered when the user edits the levels
  double high;
};

// None when the predictions have a negligible range (within grapher::SameValueTolerance of their
// magnitude) within the limits; values that are not numbers take no part.
std::optional<LevelProposal> ProposeContourLevels(const std::vector<float>& predictions,
                                                  std::optional<AxisSpan> admissible);

}  // namespace graph::plots
