#pragma once
// Where a contour's value label sits on one of its lines, and how the text is aligned there.

#include <optional>
#include <vector>

#include "graph/geometry/Position.h"
#include "graph/geometry/WorldRect.h"
#include "plots/xy/items/LineLabel.h"

namespace graph::plots {

using ContourLabelSpot = LineLabelSpot;

// The points are in world units; labelSize is the label's font size. A line cut open at the
// grid's border (extrapolated parts not drawn) takes its label at an end well inside the plot;
// otherwise on the piece nearest the middle that runs along the line's main direction. None for
// fewer than two points.
std::optional<ContourLabelSpot> FindContourLabelSpot(const std::vector<Position>& points, float labelSize,
                                                     bool extrapolated, const WorldRect& plot);

// The spot above first, then the open line's other ends well inside the plot, then every piece
// of the line from the middle outwards, for a label that would cover another there or hide all
// of a short line. Empty for fewer than two points.
std::vector<ContourLabelSpot> ContourLabelSpots(const std::vector<Position>& points, float labelSize,
                                                bool extrapolated, const WorldRect& plot);

}  // namespace graph::plots
