#pragma once
// Where a label goes at the end of a line from an anchor: its alignment flags and the point
// moved away from the anchor by an offset (diagram coordinates, y upwards).

#include "graph/geometry/Position.h"

namespace graph {

struct LabelPlacement {
  unsigned horizontal = 0;
  unsigned vertical = 0;
};

LabelPlacement GetLabelPlacement(const Position& anchor, Position& point, float offset);

}  // namespace graph
