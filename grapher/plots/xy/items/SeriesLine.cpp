#include "plots/xy/items/SeriesLine.h"

namespace graph::plots {

std::optional<std::vector<CPosition>> SeriesLinePoints(const std::vector<std::optional<CPosition>>& memberPoints,
                                                       const CRect1& plot, bool drawIncomplete,
                                                       OutsideMember outside) {
  std::vector<CPosition> points;
  for (const auto& member : memberPoints) {
    if (member && plot.Contains(*member)) {
      points.push_back(*member);
    } else if (!drawIncomplete) {
      if (member && outside == OutsideMember::EndsLine) break;
      return std::nullopt;
    }
  }
  if (points.size() < 2) return std::nullopt;
  return points;
}

}  // namespace graph::plots
