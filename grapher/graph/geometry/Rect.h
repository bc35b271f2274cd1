#pragma once
// An axis-parallel rectangle in world units, y growing upwards.

#include "graph/archive/GraphObject.h"
#include <optional>

#include "graph/geometry/position.h"
#include "graph/geometry/scaling.h"

namespace graph {

class CRect1 {
 public:
  // Narrowest width or height Inflate leaves.
  static constexpr float kMinimumSize = 0.0001f;

  float right = 1;
  float top = 1;
  float bottom = 0;
  float left = 0;

  CRect1() = default;
  CRect1(float left_, float bottom_, float right_, float top_)
      : right(right_), top(top_), bottom(bottom_), left(left_) {}
  bool operator==(const CRect1&) const = default;

  void Normalize();
  bool Inflate(float dx, float dy);
  bool Contains(const CPosition& p) const;
  void Extend(const CPosition& p);
  void Union(const CRect1& other);
  // The map of this rectangle onto target; none when either has no width or height.
  std::optional<CScaling> CalcTransform1(const CRect1& target, bool keepAspect, float aspect) const;
  void Serialize(Archive& ar);
};

}  // namespace graph
