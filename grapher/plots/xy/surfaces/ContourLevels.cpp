/*
 * Proposes contour levels in three steps: the finite predictions give a quantile range, the
 * admissible span narrows it, and nice axis values within reach of it become the levels.
 */
#include "plots/xy/surfaces/ContourLevels.h"

#include <algorithm>
#include <cmath>

#include "datafilewriter/ReadBackText.h"
#include "project/numeric/AxisRange.h"
#include "project/numeric/VectorStats.h"
#include "project/numeric/ValueScale.h"

namespace graph::plots {

std::optional<LevelProposal> ProposeContourLevels(const std::vector<float>& predictions,
                                                  std::optional<AxisSpan> admissible) {
  std::vector<float> z;
  // NaN has no place in an ordering, so it must go before the quantiles are taken.
  std::copy_if(predictions.begin(), predictions.end(), std::back_inserter(z), [](float v) { return std::isfinite(v); });
  if (z.empty()) return std::nullopt;
  float lo = grapher::GetQuantile(z, 0.1);
  float hi = grapher::GetQuantile(z, 0.9);
  if (admissible) {
    lo = std::max(lo, admissible->low);
    hi = std::min(hi, admissible->high);
  }
  std::vector<float> nice;
  if (std::fabs(hi - lo) <= grapher::SameValueTolerance(std::fmax(std::fabs(lo), std::fabs(hi))) ||
      !grapher::GetNiceAxisRange(lo, hi, nice, 10, 0.01))
    return std::nullopt;
  LevelProposal proposal;
  for (float level : nice) proposal.levels.push_back(datafile::typedValue(level));
  // The bounds widen to take in the outermost levels. Quantiles 3 and 47 with levels 10 to 40 give
  // bounds 3 and 47, while a first level of 0 would move the lower one to 0.
  proposal.low = datafile::typedValue(std::min(lo, nice.front()));
  proposal.high = datafile::typedValue(std::max(hi, nice.back()));
  return proposal;
}

}  // namespace graph::plots
