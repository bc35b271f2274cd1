#include "plots/xy/contents/XYExtent.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/Rounding.h"

namespace graph::plots {

std::optional<XYExtent> WidenFlatExtent(XYExtent e) {
  const bool flatX = e.xmax - e.xmin < 1e-6f;
  const bool flatY = e.ymax - e.ymin < 1e-6f;
  if (flatX && flatY) return std::nullopt;
  if (flatY) {
    e.ymin = e.xmin;
    e.ymax = e.xmax;
  } else if (flatX) {
    if (std::fabs(e.xmin - 1) < 1e-6f) {
      e.xmin = 0.5f;
      e.xmax = 1.5f;
    } else {
      e.xmin -= 1;
      e.xmax += 1;
    }
  }
  return e;
}

float SuggestedBankingRatio(double meanFactor, double heightOverWidth) {
  const double rounded = grapher::RoundNearest(100 * meanFactor * heightOverWidth) / 100;
  if (!std::isfinite(rounded)) return 1;
  return std::clamp(static_cast<float>(rounded), kLeastBankingRatio, kMostBankingRatio);
}

}  // namespace graph::plots
