/*
 * Applies and undoes the per-axis map, computing in double and narrowing only the result to float.
 */
#include "graph/geometry/Scaling.h"
#include "graph/archive/GraphObject.h"
#include "graph/geometry/Position.h"

namespace graph {

Position Scaling::Transform(const Position& p) const {
  return {static_cast<float>(p.x * xscale + xoffset), static_cast<float>(p.y * yscale + yoffset)};
}

Position Scaling::Inverse(draw::Point d) const {
  // With xscale 2 and xoffset 10, device x 30 gives 10.
  return {static_cast<float>((d.x - xoffset) / xscale), static_cast<float>((d.y - yoffset) / yscale)};
}

// Both scales come before both offsets, unlike the member order.
void Scaling::Serialize(Archive& ar) {
  ar.Io(xscale);
  ar.Io(yscale);
  ar.Io(xoffset);
  ar.Io(yoffset);
}

}  // namespace graph
