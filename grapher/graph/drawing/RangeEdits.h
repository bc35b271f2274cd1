#pragma once
// Keeping a pair of "from" and "to" values in order: the repair a dialog applies to one of its
// two edits when the user leaves them out of order.

#include <string>

namespace graph {

struct IntRange {
  int from = 0;
  int to = 0;
  bool changed = false;
};

struct FloatRange {
  double from = 0;
  double to = 0;
  bool changed = false;
  // The repaired edit's new text, trailing zeros removed.
  std::string text;
};

IntRange RepairIntRange(int from, int to, bool adjustFrom, bool strict);
FloatRange RepairFloatRange(double from, double to, bool adjustFrom, bool strict, double gap);

}  // namespace graph
