#pragma once
// The affine map from world units to device units, each axis on its own.

#include "draw/DrawTypes.h"
#include "graph/archive/GraphObject.h"

namespace graph {

class Position;

class Scaling {
 public:
  double xscale = 1;
  double xoffset = 0;
  double yscale = 1;
  double yoffset = 0;

  Position Transform(const Position& p) const;
  Position Inverse(draw::Point device) const;
  // Lengths without a direction (widths, dash lengths, symbol and font sizes) use the x scale.
  float ScaleX(float v) const { return static_cast<float>(v * xscale); }
  void Serialize(Archive& ar);
};

}  // namespace graph
