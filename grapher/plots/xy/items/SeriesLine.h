#pragma once
// The points of one series line through the plotted members of a series, in series order.

#include <optional>
#include <vector>

#include "graph/geometry/Position.h"
#include "graph/geometry/WorldRect.h"

namespace graph::plots {

// What a member outside the plot does to a series line when incomplete series are not drawn:
// XY and ordination diagrams drop the line, attribute plots end it there.
enum class OutsideMember { DropsLine, EndsLine };

// memberPoints: a member's point, none when the member is not plotted. A member not plotted drops
// the whole line, and one outside the plot drops or ends it, unless incomplete series are drawn
// (then it is passed over). None when fewer than two points remain.
std::optional<std::vector<Position>> SeriesLinePoints(const std::vector<std::optional<Position>>& memberPoints,
                                                       const WorldRect& plot, bool drawIncomplete,
                                                       OutsideMember outside = OutsideMember::DropsLine);

// Series past the attribute table's 16 entries take the first entry.
inline int SeriesAttributeIndex(int series, int tableSize) { return series < tableSize && series >= 0 ? series : 0; }

// Responses past the colour table's 64 entries take its colours again from the start.
inline int ResponseColourIndex(int response, int tableSize) { return response < 0 ? 0 : response % tableSize; }

}  // namespace graph::plots
