#pragma once
// How contour lines are smoothed: a spline under tension with some points per input point.

#include "graph/archive/GraphObject.h"
namespace graph {

struct FlattenInfo {
  // Bounds on points per segment that settings and files may carry: fewer than 2 cannot
  // hold the output, very many only exhaust memory.
  static constexpr int kMinPointsPerSegment = 2;
  static constexpr int kMaxPointsPerSegment = 1000;

  bool enabled = true;
  float tension = 0.1f;
  int pointsPerSegment = 3;

  // Reading refuses a points-per-segment value outside the bounds.
  void Serialize(Archive& ar);
};

}  // namespace graph
