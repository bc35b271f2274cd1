#pragma once
// An extent or displacement in world units.

#include "draw/DrawTypes.h"
#include "graph/geometry/position.h"

namespace graph {

class CScaling;

class CSize1 {
 public:
  float cx = 0.01f;
  float cy = 0.01f;

  CSize1() = default;
  CSize1(float cx_, float cy_) : cx(cx_), cy(cy_) {}
  CSize1(const CPosition& from, const CPosition& to) : cx(to.x - from.x), cy(to.y - from.y) {}
  bool operator==(const CSize1&) const = default;

  bool IsEqual(const CSize1& other) const;
  // The scaled extent; negative where the scale is.
  draw::Size ToDevice(const CScaling& s) const;
};

}  // namespace graph
