/*
 * Picks a label's alignment from the slope of its line, then pushes the point outwards.
 */
#include "graph/drawing/LabelPlacement.h"

#include <cmath>

#include "draw/DrawTypes.h"

namespace graph {

LabelPlacement GetLabelPlacement(const Position& anchor, Position& point, float offset) {
  if (offset < 0.002f) offset = 0.002f;
  const float dx = point.x - anchor.x;
  const float dy = point.y - anchor.y;
  const unsigned side = dx > 0 ? draw::kAlignLeft : draw::kAlignRight;
  LabelPlacement p;
  // The first test keeps a zero dy out of the division. With dy 1, a dx of 20 aligns sideways, 3
  // sideways and vertically, and 0.5 centres the label.
  if (std::fabs(dy) < 0.0001f || std::fabs(dx / dy) > 10) {
    p.vertical = draw::kAlignBaseline;
    p.horizontal = side;
  } else {
    p.horizontal = std::fabs(dx / dy) > 1 ? side : draw::kAlignCenter;
    p.vertical = dy > 0 ? draw::kAlignBottom : draw::kAlignTop;
  }
  if (p.vertical == draw::kAlignTop) point.y -= offset;
  if (p.vertical == draw::kAlignBottom) point.y += offset;
  if (p.horizontal == draw::kAlignRight) point.x -= offset;
  if (p.horizontal == draw::kAlignLeft) point.x += offset;
  return p;
}

}  // namespace graph
