#pragma once
// Whether a drawn line passes through a box, such as a label's text: sampled finely along each
// of its pieces, for tests of the gaps lines leave under their labels.

#include <vector>

#include "graph/geometry/Position.h"
#include "graph/geometry/WorldRect.h"

namespace graph::plots::testing {

inline bool PassesThrough(const std::vector<Position>& line, const WorldRect& box) {
  constexpr int kSteps = 200;
  for (std::size_t i = 0; i + 1 < line.size(); ++i)
    for (int s = 0; s <= kSteps; ++s) {
      const float t = static_cast<float>(s) / kSteps;
      const Position p(line[i].x + t * (line[i + 1].x - line[i].x), line[i].y + t * (line[i + 1].y - line[i].y));
      if (p.x > box.left && p.x < box.right && p.y > box.bottom && p.y < box.top) return true;
    }
  return false;
}

}  // namespace graph::plots::testing
