/*
 * Turns a hatch style into line segments over a box. HatchLines checks the numbers and picks one
 * or two directions, and AddLines steps through the multiples of the step for each.
 */
#include "HatchLines.h"

#include <cmath>

namespace draw {

namespace {

// Lines y = slope * x + c (slope 0, 1 or -1), or vertical ones for slope 2, that cross the box.
void AddLines(std::vector<HatchSegment>& out, double left, double bottom, double right, double top, double step,
              int slope) {
  if (slope == 2) {
    for (double n = std::floor(left / step); n * step <= right; ++n)
      out.push_back({n * step, bottom, n * step, top});
    return;
  }
  // The outermost diagonals pass through opposite corners. For x 0 to 10 and y 0 to 20, rising
  // lines need c from -10 (bottom right) to 20 (top left), falling ones from 0 to 30.
  const double c0 = slope == 0 ? bottom : slope > 0 ? bottom - right : bottom + left;
  const double c1 = slope == 0 ? top : slope > 0 ? top - left : top + right;
  for (double n = std::floor(c0 / step); n * step <= c1; ++n) {
    const double c = n * step;
    out.push_back({left, slope * left + c, right, slope * right + c});
  }
}

}  // namespace

std::vector<HatchSegment> HatchLines(Hatch hatch, double left, double bottom, double right, double top, double step) {
  std::vector<HatchSegment> lines;
  // An infinite right or top edge would keep the loops in AddLines from ending.
  for (const double v : {left, bottom, right, top, step})
    if (!std::isfinite(v)) return lines;
  if (!(step > 0)) return lines;
  const auto add = [&](int slope) { AddLines(lines, left, bottom, right, top, step, slope); };
  switch (hatch) {
    case Hatch::kNone: break;
    case Hatch::kHorizontal: add(0); break;
    case Hatch::kVertical: add(2); break;
    case Hatch::kFalling: add(-1); break;
    case Hatch::kRising: add(1); break;
    case Hatch::kCross: add(0), add(2); break;
    case Hatch::kDiagonalCross: add(1), add(-1); break;
  }
  return lines;
}

}  // namespace draw
