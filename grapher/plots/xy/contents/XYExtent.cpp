#include "plots/xy/contents/XYExtent.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/Rounding.h"
#include "project/numeric/ValueScale.h"

namespace graph::plots {

std::optional<XYExtent> WidenFlatExtent(XYExtent e) {
  const auto flat = [](float low, float high) {
    return high - low <= grapher::SameValueTolerance(std::fmax(std::fabs(low), std::fabs(high)));
  };
  const bool flatX = flat(e.xmin, e.xmax);
  const bool flatY = flat(e.ymin, e.ymax);
  if (flatX && flatY) return std::nullopt;
  if (flatY) {
    e.ymin = e.xmin;
    e.ymax = e.xmax;
  } else if (flatX) {
    // Half the value's magnitude on either side ([0.5, 1.5] for 1), in any units; 1 about 0.
    const float half = e.xmin != 0 ? std::fabs(e.xmin) / 2 : 1.0f;
    e.xmin -= half;
    e.xmax += half;
  }
  return e;
}

float SuggestedBankingRatio(double meanFactor, double heightOverWidth) {
  const double rounded = grapher::RoundNearest(100 * meanFactor * heightOverWidth) / 100;
  if (!std::isfinite(rounded)) return 1;
  return std::clamp(static_cast<float>(rounded), kLeastBankingRatio, kMostBankingRatio);
}

}  // namespace graph::plots
