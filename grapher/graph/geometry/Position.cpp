/*
 * Maps points through a Scaling and bounds their coordinates when serializing.
 */
#include "graph/geometry/Position.h"
#include "graph/archive/GraphObject.h"
#include "graph/geometry/RoundNearest.h"
#include "graph/geometry/Scaling.h"

namespace graph {

draw::Point Position::ToDevice(const Scaling& s) const {
  // Rounding comes after the whole transform; 2.5 becomes 3 and -2.5 becomes -3.
  const Position t = Transform(s);
  return {RoundNearest(t.x), RoundNearest(t.y)};
}

Position Position::Transform(const Scaling& s) const { return s.Transform(*this); }

void Position::Serialize(Archive& ar) {
  ar.IoBounded(x, -kMostCoordinate, kMostCoordinate);
  ar.IoBounded(y, -kMostCoordinate, kMostCoordinate);
}

}  // namespace graph
