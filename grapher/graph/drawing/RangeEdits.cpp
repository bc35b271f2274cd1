/*
 * Repairs a crossed pair by moving the end the caller names and leaving the other alone.
 */
#include "graph/drawing/RangeEdits.h"

#include <cmath>

#include "graph/attributes/AiFormat.h"

namespace graph {

namespace {
// Turns 2.500000 into 2.5 and 3.000000 into 3; the point stops the loop, so 100 keeps its zeros.
std::string TrimmedFixed(double v) {
  std::string s = Fixed(v, 6);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

IntRange RepairIntRange(int from, int to, bool adjustFrom, bool strict) {
  IntRange r{from, to, false};
  if (!(to < from || (strict && to <= from))) return r;
  r.changed = true;
  if (adjustFrom)
    r.from = strict ? to - 1 : to;
  else
    r.to = strict ? from + 1 : from;
  return r;
}

FloatRange RepairFloatRange(double from, double to, bool adjustFrom, bool strict, double gap) {
  FloatRange r{from, to, false, {}};
  // Strict values closer than a tenth of the gap count as equal: with gap 0.1, 1 and 1.005 become
  // 1 and 1.1.
  if (!(to < from || (strict && std::fabs(from - to) < 0.1 * gap))) return r;
  r.changed = true;
  if (adjustFrom) {
    r.from = strict ? to - gap : to;
    r.text = TrimmedFixed(r.from);
  } else {
    r.to = strict ? from + gap : from;
    r.text = TrimmedFixed(r.to);
  }
  return r;
}

}  // namespace graph
