/*
 * Applies a scale and then an offset to each axis independently, and undoes the two in reverse
 * order.
 */
#include "graph/geometry/scaling.h"
#include "graph/archive/GraphObject.h"
#include "graph/geometry/position.h"

namespace graph {

CPosition CScaling::Transform(const CPosition& p) const {
  return {static_cast<float>(p.x * xscale + xoffset), static_cast<float>(p.y * yscale + yoffset)};
}

// Both scales must be non-zero. With xscale 2 and xoffset 10, x = 3 maps to 16 and comes back as
// (16 - 10) / 2 = 3.
CPosition CScaling::Inverse(draw::Point d) const {
  return {static_cast<float>((d.x - xoffset) / xscale), static_cast<float>((d.y - yoffset) / yscale)};
}

void CScaling::Serialize(Archive& ar) {
  ar.Io(xscale);
  ar.Io(yscale);
  ar.Io(xoffset);
  ar.Io(yoffset);
}

}  // namespace graph
