/*
 * Holds a float pair that starts at (0.5, 0.5), compares exactly without tolerance, and hands its
 * mapping to CScaling.
 */
#pragma once
// A point in world units.

#include "draw/DrawTypes.h"
#include "graph/archive/GraphObject.h"

namespace graph {

// A declaration is enough, since the class is used here only by reference.
class CScaling;

class CPosition {
 public:
  float x = 0.5f;
  float y = 0.5f;

  CPosition() = default;
  CPosition(float x_, float y_) : x(x_), y(y_) {}
  bool operator==(const CPosition&) const = default;

  draw::Point ToDevice(const CScaling& s) const;
  CPosition Transform(const CScaling& s) const;
  void Serialize(Archive& ar);
};

}  // namespace graph
