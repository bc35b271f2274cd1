/*
 * Walks the members of a series once and decides for each whether to take it, pass over it, end
 * the line or drop it.
 */
#include "plots/xy/items/SeriesLine.h"

namespace graph::plots {

std::optional<std::vector<Position>> SeriesLinePoints(const std::vector<std::optional<Position>>& memberPoints,
                                                       const WorldRect& plot, bool drawIncomplete,
                                                       OutsideMember outside) {
  std::vector<Position> points;
  for (const auto& member : memberPoints) {
    if (member && plot.Contains(*member)) {
      points.push_back(*member);
    } else if (!drawIncomplete) {
      // Ending keeps the points gathered so far, which must still number two.
      if (member && outside == OutsideMember::EndsLine) break;
      return std::nullopt;
    }
  }
  if (points.size() < 2) return std::nullopt;
  return points;
}

}  // namespace graph::plots
