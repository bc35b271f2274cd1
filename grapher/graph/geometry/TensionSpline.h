#pragma once
// A parametric spline under tension through a point sequence, with both end slopes fixed at 0.

#include <vector>

#include "graph/geometry/Position.h"

namespace graph {

// The smoothed points (pointsPerSegment per input point, or more when the input is dense),
// ending exactly on the last distinct input point; empty when fewer than two distinct points
// remain after dropping consecutive duplicates, and empty rather than holding a point that is
// not finite.
std::vector<Position> TensionSpline(const std::vector<Position>& points, float tension,
                                     int pointsPerSegment);

}  // namespace graph
