#pragma once
// A sequence of world points with a width that sets its closeness tolerances.

#include "graph/archive/GraphObject.h"
#include <memory>
#include <vector>

#include "graph/geometry/FlattenInfo.h"
#include "graph/geometry/position.h"

namespace graph {

class CPolyLine {
 public:
  explicit CPolyLine(float width = 0) : width_(width) {}
  virtual ~CPolyLine() = default;
  CPolyLine(const CPolyLine&) = default;
  CPolyLine& operator=(const CPolyLine&) = default;

  std::vector<CPosition>& Points() { return points_; }
  const std::vector<CPosition>& Points() const { return points_; }
  float Width() const { return width_; }

  bool Join(const CPolyLine& other, bool atEnd, bool reversed);
  bool IsNearFirst(const CPosition& p, float tol) const;
  bool IsNearLast(const CPosition& p, float tol) const;
  float GetBoxArea() const;
  bool IsClosed() const;
  bool RemoveNearPoints();
  // Replaces the points by a spline under tension through them; leaves them when fewer than
  // two distinct points or fewer than two points per segment are given.
  bool Flatten(const CFlattenInfo& info);
  std::unique_ptr<CPolyLine> Clone() const { return std::make_unique<CPolyLine>(*this); }
  // Points read are appended to those held.
  void Serialize(Archive& ar);

 private:
  std::vector<CPosition> points_;
  float width_;
};

}  // namespace graph
