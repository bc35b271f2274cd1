#include "position.h"
#include "RoundNearest.h"
#include "scaling.h"
#include "archive/GraphObject.h"

namespace graph {

draw::Point CPosition::ToDevice(const CScaling& s) const {
  const CPosition t = Transform(s);
  return {RoundNearest(t.x), RoundNearest(t.y)};
}

CPosition CPosition::Transform(const CScaling& s) const { return s.Transform(*this); }

void CPosition::Serialize(Archive& ar) {
  ar.Io(x);
  ar.Io(y);
}

}  // namespace graph
