#pragma once
// An extent or displacement in world units.

#include "draw/DrawTypes.h"
#include "graph/geometry/Position.h"

namespace graph {

class Scaling;

class WorldSize {
 public:
  float cx = 0.01f;
  float cy = 0.01f;

  WorldSize() = default;
  WorldSize(float cx_, float cy_) : cx(cx_), cy(cy_) {}
  WorldSize(const Position& from, const Position& to) : cx(to.x - from.x), cy(to.y - from.y) {}
  bool operator==(const WorldSize&) const = default;

  bool IsEqual(const WorldSize& other) const;
  // The scaled extent; negative where the scale is.
  draw::Size ToDevice(const Scaling& s) const;
};

}  // namespace graph
