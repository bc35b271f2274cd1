/*
 * Compares extents within a tolerance of 0.0001 on each axis and turns them into rounded device
 * sizes.
 */
#include <cmath>
#include "graph/geometry/RoundNearest.h"
#include "graph/geometry/Scaling.h"
#include "graph/geometry/WorldSize.h"

namespace graph {

bool WorldSize::IsEqual(const WorldSize& o) const {
  return std::fabs(cx - o.cx) < 0.0001f && std::fabs(cy - o.cy) < 0.0001f;
}

draw::Size WorldSize::ToDevice(const Scaling& s) const {
  // The offset is added and taken off again in float, so the extent carries the float rounding of
  // a position at that offset.
  const float ex = static_cast<float>(cx * s.xscale + s.xoffset);
  const float ey = static_cast<float>(cy * s.yscale + s.yoffset);
  return {RoundNearest(ex - static_cast<float>(s.xoffset)), RoundNearest(ey - static_cast<float>(s.yoffset))};
}

}  // namespace graph
