#include "plots/xy/surfaces/ContourLevels.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/AxisRange.h"
#include "project/numeric/VectorStats.h"
#include "project/numeric/ValueScale.h"

namespace graph::plots {

std::optional<LevelProposal> ProposeContourLevels(const std::vector<float>& predictions,
                                                  std::optional<AxisSpan> admissible) {
  std::vector<float> z;
  std::copy_if(predictions.begin(), predictions.end(), std::back_inserter(z), [](float v) { return std::isfinite(v); });
  if (z.empty()) return std::nullopt;
  float lo = grapher::GetQuantile(z, 0.1);
  float hi = grapher::GetQuantile(z, 0.9);
  if (admissible) {
    lo = std::max(lo, admissible->low);
    hi = std::min(hi, admissible->high);
  }
  LevelProposal proposal;
  if (std::fabs(hi - lo) <= grapher::SameValueTolerance(std::fmax(std::fabs(lo), std::fabs(hi))) ||
      !grapher::GetNiceAxisRange(lo, hi, proposal.levels, 10, 0.01))
    return std::nullopt;
  proposal.low = std::min(lo, proposal.levels.front());
  proposal.high = std::max(hi, proposal.levels.back());
  return proposal;
}

}  // namespace graph::plots
