/*
 * Holds a float coordinate pair that a Scaling maps to device units, either kept as floats or
 * rounded to a draw::Point.
 */
#pragma once
// A point in world units.

#include "draw/DrawTypes.h"
#include "graph/archive/GraphObject.h"

namespace graph {

class Scaling;

class Position {
 public:
  float x = 0.5f;
  float y = 0.5f;

  Position() = default;
  Position(float x_, float y_) : x(x_), y(y_) {}
  // Exact comparison, without a tolerance.
  bool operator==(const Position&) const = default;

  draw::Point ToDevice(const Scaling& s) const;
  Position Transform(const Scaling& s) const;
  void Serialize(Archive& ar);
};

}  // namespace graph
