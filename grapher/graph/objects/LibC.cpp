/*
 * Breaks lines into dashes pixel by pixel. MakeDashPattern gives alternating drawn and skipped
 * lengths, and CDashedLine walks them, drawing the even entries. MoveTo restarts the pattern,
 * while successive LineTo calls continue it, so dashes run on round corners.
 */
#include "LibC.h"

#include <cstdlib>

namespace graph {

std::vector<int> MakeDashPattern(bool compact, int w, unsigned type) {
  const int dash = compact ? 2 * w : 3 * w;
  int gap = compact ? 2 * w : w;
  const int dot = compact ? 1 : w;
  // Types 6 to 9 repeat 1 to 4 with wider gaps: for w = 2, not compact, type 3 gives 6, 2, 2, 2
  // and type 8 gives 6, 4, 2, 4.
  if (type > 5) gap *= 2;
  switch (type) {
    case 0: return {};
    case 1: case 6: return {dash, gap};
    case 2: case 7: return {dot, gap};
    case 3: case 8: return {dash, gap, dot, gap};
    case 4: case 9: return {dash, gap, dot, gap, dot, gap};
    default: return {dash, gap, dot, gap, dot, gap, dot, gap};
  }
}

void CDashedLine::MoveTo(draw::Point p) {
  index_ = 0;
  remaining_ = pattern_.empty() ? 0 : pattern_[0];
  current_ = p;
  dc_.MoveTo(p);
}

void CDashedLine::LineTo(draw::Point end) {
  if (pattern_.empty()) {
    dc_.LineTo(end);
    current_ = end;
    return;
  }
  const int dx = end.x - current_.x;
  const int dy = end.y - current_.y;
  const int major = std::max(std::abs(dx), std::abs(dy));
  const int minor = std::min(std::abs(dx), std::abs(dy));
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  // The minor axis moves whenever error is used up: for dx = 4, dy = 2 it falls 4, 2, 0, so y
  // moves on steps 2 and 4 and the walk lands exactly on the end point.
  int error = major;
  bool ended = false;
  for (int step = 1; step <= major; ++step) {
    if (xMajor) current_.x += sx; else current_.y += sy;
    error -= minor;
    if (error <= 0) {
      if (xMajor) current_.y += sy; else current_.x += sx;
      error += major;
    }
    if (--remaining_ > 0) continue;
    index_ = (index_ + 1) % pattern_.size();
    remaining_ = pattern_[index_];
    if (index_ % 2 == 1)
      dc_.LineTo(current_);  // a gap starts: the dash ends here
    else
      dc_.MoveTo(current_);
    if (step == major) ended = true;
  }
  // Draws a dash still open at the end; a pattern change on the last step was already handled in
  // the loop.
  if (!ended && index_ % 2 == 0) dc_.LineTo(end);
  current_ = end;
}

}  // namespace graph
