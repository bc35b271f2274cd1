#include "SeriesLine.h"

namespace graph {

std::optional<std::vector<CPosition>> SeriesLinePoints(const std::vector<std::optional<CPosition>>& memberPoints,
                                                       const CRect1& plot, bool drawIncomplete) {
  std::vector<CPosition> points;
  for (const auto& member : memberPoints) {
    if (member && plot.Contains(*member))
      points.push_back(*member);
    else if (!drawIncomplete)
      return std::nullopt;
  }
  if (points.size() < 2) return std::nullopt;
  return points;
}

}  // namespace graph
