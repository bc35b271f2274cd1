/*
 * Turns a line type into alternating dash and gap lengths, and draws segments by switching the
 * device context between drawing and moving as those lengths run out. MoveTo restarts the pattern
 * at a vertex; LineTo clips a segment to a bounded area and hands what is left to Walk, which
 * steps along it. The place in the pattern is kept in index_ and remaining_ between calls, so
 * dashes run on around corners.
 */
#include "graph/objects/DashedLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace graph {

// Each non-empty pattern has an even length with ink at even indexes, which Walk relies on when it
// wraps round. For w 2, not compact, type 8 is type 3 with the gap doubled: {6, 4, 2, 4}.
std::vector<int> MakeDashPattern(bool compact, int w, unsigned type) {
  const int dash = compact ? 2 * w : 3 * w;
  int gap = compact ? 2 * w : w;
  const int dot = compact ? 1 : w;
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

void DashedLine::MoveTo(draw::Point p) {
  index_ = 0;
  remaining_ = pattern_.empty() ? 0 : pattern_[0];
  current_ = p;
  dc_.MoveTo(p);
}

namespace {

// Device units beyond any page: an A0 sheet at 1200 dpi is some 56,000 wide.
constexpr double kReach = 1 << 17;

// The part [t0, t1] of the segment from a to b that lies within the reach; false when none.
bool ClipToReach(draw::Point a, draw::Point b, double& t0, double& t1) {
  // Taken in double because the difference of two far int coordinates could overflow.
  const double d[2] = {static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y};
  const double p[2] = {static_cast<double>(a.x), static_cast<double>(a.y)};
  t0 = 0;
  t1 = 1;
  for (int k = 0; k < 2; ++k) {
    for (const double bound : {-kReach, kReach}) {
      // Inside means p + t d on the near side of the bound.
      const double sign = bound < 0 ? -1 : 1;
      const double num = sign * (bound - p[k]);
      const double den = sign * d[k];
      if (den == 0) {
        if (num < 0) return false;
        continue;
      }
      // From x 0 to 262144 the upper bound gives 131072 / 262144, so t1 drops to 0.5.
      const double t = num / den;
      if (den > 0) t1 = std::min(t1, t);
      else t0 = std::max(t0, t);
    }
  }
  return t0 <= t1;
}

draw::Point PointAt(draw::Point a, draw::Point b, double t) {
  return {static_cast<int>(std::lround(a.x + t * (static_cast<double>(b.x) - a.x))),
          static_cast<int>(std::lround(a.y + t * (static_cast<double>(b.y) - a.y)))};
}

}  // namespace

void DashedLine::LineTo(draw::Point end) {
  if (pattern_.empty()) {
    dc_.LineTo(end);
    current_ = end;
    return;
  }
  double t0 = 0, t1 = 1;
  if (!ClipToReach(current_, end, t0, t1)) {
    dc_.MoveTo(end);
    current_ = end;
    return;
  }
  const draw::Point start = current_;
  if (t0 > 0) {
    current_ = PointAt(start, end, t0);
    dc_.MoveTo(current_);
  }
  if (t1 >= 1) return Walk(end);
  Walk(PointAt(start, end, t1));
  // The pattern does not advance over clipped parts, but the next segment must still start at the
  // true vertex.
  dc_.MoveTo(end);
  current_ = end;
}

void DashedLine::Walk(draw::Point end) {
  const int dx = end.x - current_.x;
  const int dy = end.y - current_.y;
  const int major = std::max(std::abs(dx), std::abs(dy));
  const int minor = std::min(std::abs(dx), std::abs(dy));
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  // The short axis moves whenever error is used up: for dx 4 and dy 2 that is at steps 2 and 4, so
  // the walk lands exactly on end.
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
  // A dash still open at the vertex is drawn up to it, and the next segment continues it for the
  // remaining_ steps.
  if (!ended && index_ % 2 == 0) dc_.LineTo(end);
  current_ = end;
}

}  // namespace graph
