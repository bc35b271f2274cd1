#pragma once
// An axis-parallel rectangle in world units, y growing upwards.

#include "graph/archive/GraphObject.h"
#include <optional>

#include "graph/geometry/Position.h"
#include "graph/geometry/Scaling.h"

namespace graph {

class WorldRect {
 public:
  // Narrowest width or height Inflate leaves.
  static constexpr float kMinimumSize = 0.0001f;

  float right = 1;
  float top = 1;
  float bottom = 0;
  float left = 0;

  WorldRect() = default;
  WorldRect(float left_, float bottom_, float right_, float top_)
      : right(right_), top(top_), bottom(bottom_), left(left_) {}
  bool operator==(const WorldRect&) const = default;

  void Normalize();
  bool Inflate(float dx, float dy);
  bool Contains(const Position& p) const;
  // The two share more than an edge.
  bool Overlaps(const WorldRect& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
  void Extend(const Position& p);
  void Union(const WorldRect& other);
  // The map of this rectangle onto target; none when either has no width or height.
  std::optional<Scaling> CalcTransform1(const WorldRect& target, bool keepAspect, float aspect) const;
  // The map of this rectangle onto target at one scale for both axes, its top on target's top
  // and centred across: a figure placed on its page. Target's y may run either way.
  std::optional<Scaling> FitOnto(const WorldRect& target) const;
  void Serialize(Archive& ar);
};

}  // namespace graph
