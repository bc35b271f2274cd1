/*
 * Tests points against widened rectangles and segments. The segment test rejects by bounding box
 * first, then measures along one axis rather than at right angles.
 */
#include "graph/drawing/HitTests.h"

#include <cmath>

namespace graph {

bool IsPointNearRect(draw::Point p, const draw::Rect& rect, double tolerance) {
  const draw::Rect r = rect.Normalized();
  // The fraction is cut off: 2.9 widens by 2.
  const int t = static_cast<int>(tolerance);
  return p.x >= r.left - t && p.x <= r.right + t && p.y >= r.top - t && p.y <= r.bottom + t;
}

bool IsPointNearSegment(draw::Point p, draw::Point a, draw::Point b, double tolerance) {
  if (!IsPointNearRect(p, {a.x, a.y, b.x, b.y}, tolerance)) return false;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  double d;
  // From (0,0) to (10,20), the point (7,10) gives 5 - 7 = -2.
  if (std::fabs(dy) >= tolerance && std::fabs(dx) >= tolerance)
    d = dx / dy * (p.y - a.y) + a.x - p.x;  // horizontal distance to the line
  else if (std::fabs(dy) >= tolerance)
    d = (a.x + b.x) / 2.0 - p.x;
  else
    d = (a.y + b.y) / 2.0 - p.y;
  return std::fabs(d) < tolerance;
}

}  // namespace graph
