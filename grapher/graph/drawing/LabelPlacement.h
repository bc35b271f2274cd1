#pragma once
// Where a label goes at the end of a line from an anchor: its alignment flags and the point
// moved away from the anchor by an offset (diagram coordinates, y upwards).

#include "graph/geometry/position.h"

namespace graph {

struct LabelPlacement {
  unsigned horizontal = 0;
  unsigned vertical = 0;
};

LabelPlacement GetLabelPlacement(const CPosition& anchor, CPosition& point, float offset);

}  // namespace graph
