#pragma once
// A sequence of world points with a width that sets its closeness tolerances.

#include "graph/archive/GraphObject.h"
#include <memory>
#include <vector>

#include "graph/geometry/FlattenInfo.h"
#include "graph/geometry/Position.h"

namespace graph {

class PolyLine {
 public:
  explicit PolyLine(float width = 0) : width_(width) {}
  virtual ~PolyLine() = default;
  PolyLine(const PolyLine&) = default;
  PolyLine& operator=(const PolyLine&) = default;

  std::vector<Position>& Points() { return points_; }
  const std::vector<Position>& Points() const { return points_; }
  float Width() const { return width_; }

  bool Join(const PolyLine& other, bool atEnd, bool reversed);
  bool IsNearFirst(const Position& p, float tol) const;
  bool IsNearLast(const Position& p, float tol) const;
  float GetBoxArea() const;
  bool IsClosed() const;
  bool RemoveNearPoints();
  // Replaces the points by a spline under tension through them; leaves them when fewer than
  // two distinct points or fewer than two points per segment are given.
  bool Flatten(const FlattenInfo& info);
  std::unique_ptr<PolyLine> Clone() const { return std::make_unique<PolyLine>(*this); }
  // Points read are appended to those held.
  void Serialize(Archive& ar);

 private:
  std::vector<Position> points_;
  float width_;
};

}  // namespace graph
