/*
 * Leaves the mapping arithmetic to CScaling and rounds to device units only after both offset and
 * scale are applied.
 */
#include "graph/geometry/position.h"
#include "graph/archive/GraphObject.h"
#include "graph/geometry/RoundNearest.h"
#include "graph/geometry/scaling.h"

namespace graph {

draw::Point CPosition::ToDevice(const CScaling& s) const {
  const CPosition t = Transform(s);
  return {RoundNearest(t.x), RoundNearest(t.y)};
}

CPosition CPosition::Transform(const CScaling& s) const { return s.Transform(*this); }

void CPosition::Serialize(Archive& ar) {
  // Both coordinates share one limit, symmetric about zero.
  ar.IoBounded(x, -kMostCoordinate, kMostCoordinate);
  ar.IoBounded(y, -kMostCoordinate, kMostCoordinate);
}

}  // namespace graph
