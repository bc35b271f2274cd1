#include "plots/xy/contents/XYExtent.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/Rounding.h"
#include "project/numeric/ValueScale.h"

namespace graph::plots {

std::optional<XYExtent> WidenFlatExtent(XYExtent e, bool sameUnits) {
  const auto flat = [](float low, float high) {
    return high - low <= grapher::SameValueTolerance(std::fmax(std::fabs(low), std::fabs(high)));
  };
  // Drawn at one scale, a span that is rounding beside the other's takes the other's width about
  // its middle, rather than a frame of no height or width.
  const auto widenBeside = [](float& low, float& high, float width) {
    const float middle = low / 2 + high / 2;
    low = middle - width / 2;
    high = middle + width / 2;
  };
  if (sameUnits && !flat(e.xmin, e.xmax) && !flat(e.ymin, e.ymax)) {
    if (grapher::NegligibleBeside(e.ymin, e.ymax, e.xmax - e.xmin))
      widenBeside(e.ymin, e.ymax, e.xmax - e.xmin);
    else if (grapher::NegligibleBeside(e.xmin, e.xmax, e.ymax - e.ymin))
      widenBeside(e.xmin, e.xmax, e.ymax - e.ymin);
  }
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
