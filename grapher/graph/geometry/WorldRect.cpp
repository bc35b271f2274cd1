/*
 * Keeps rectangles ordered and works out the linear map that carries one onto another.
 * CalcTransform1 finds scales and offsets; FitOnto starts from its result and moves only the
 * offsets. The source is normalised in a copy while the target keeps its direction, so a target
 * running backwards gives a negative scale.
 */
#include <algorithm>
#include <cmath>
#include "graph/archive/GraphObject.h"
#include "graph/geometry/WorldRect.h"

namespace graph {

void WorldRect::Normalize() {
  if (left > right) std::swap(left, right);
  if (bottom > top) std::swap(bottom, top);
}

// Negative amounts shrink. A refused call keeps the size but has still normalised the rectangle:
// width 1 with dx -0.5 would leave 0, below kMinimumSize.
bool WorldRect::Inflate(float dx, float dy) {
  Normalize();
  if (right - left + 2 * dx < kMinimumSize || top - bottom + 2 * dy < kMinimumSize) return false;
  left -= dx;
  right += dx;
  bottom -= dy;
  top += dy;
  return true;
}

// Edges count as inside; a rectangle inverted on either axis holds no point.
bool WorldRect::Contains(const Position& p) const {
  return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
}

void WorldRect::Extend(const Position& p) {
  // Both sides are checked, so an inverted (empty) rectangle takes the first point whole.
  left = std::min(left, p.x);
  right = std::max(right, p.x);
  bottom = std::min(bottom, p.y);
  top = std::max(top, p.y);
}

void WorldRect::Union(const WorldRect& o) {
  left = std::min(left, o.left);
  bottom = std::min(bottom, o.bottom);
  right = std::max(right, o.right);
  top = std::max(top, o.top);
}

std::optional<Scaling> WorldRect::CalcTransform1(const WorldRect& target, bool keepAspect,
                                              float aspect) const {
  WorldRect source = *this;
  source.Normalize();
  if (source.right == source.left || source.top == source.bottom || target.right == target.left ||
      target.top == target.bottom || (keepAspect && !(aspect > 0)))
    return std::nullopt;
  Scaling s;
  s.xscale = double(target.right - target.left) / (source.right - source.left);
  s.yscale = double(target.top - target.bottom) / (source.top - source.bottom);
  if (keepAspect) {
    // Both axes take the smaller scale with their own signs, one is reduced by aspect, then t
    // enlarges both until one is back at its full stretch. Source 10 by 10, target 40 by 20,
    // aspect 0.5: scales 4 and 2 become 2 and 2, then 2 and 1, and t = 2 gives 4 and 2.
    const double ax = std::fabs(s.xscale);
    const double ay = std::fabs(s.yscale);
    if (ax >= ay)
      s.xscale = std::copysign(ay, s.xscale);
    else
      s.yscale = std::copysign(ax, s.yscale);
    float gx = static_cast<float>(s.xscale);
    float gy = static_cast<float>(s.yscale);
    if (aspect > 1)
      gx = gx / aspect;
    else
      gy = gy * aspect;
    const double t = std::min(ax / std::fabs(gx), ay / std::fabs(gy));
    s.xscale = gx * t;
    s.yscale = gy * t;
  }
  s.xoffset = target.left - source.left * s.xscale;
  s.yoffset = target.bottom - source.bottom * s.yscale;
  return s;
}

std::optional<Scaling> WorldRect::FitOnto(const WorldRect& target) const {
  std::optional<Scaling> s = CalcTransform1(target, true, 1.0f);
  if (!s) return s;
  WorldRect source = *this;
  source.Normalize();
  const double centre = (double(source.left) + source.right) / 2 * s->xscale + s->xoffset;
  s->xoffset += (double(target.left) + target.right) / 2 - centre;
  s->yoffset = target.top - source.top * s->yscale;
  return s;
}

// The stored order is left, right, top, bottom, unlike both the declarations and the constructor.
void WorldRect::Serialize(Archive& ar) {
  ar.Io(left);
  ar.Io(right);
  ar.Io(top);
  ar.Io(bottom);
}

}  // namespace graph
