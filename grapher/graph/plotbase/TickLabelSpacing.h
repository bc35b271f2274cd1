#pragma once
// Which tick labels an axis prints so that none overprints another: the labels at the axis's two
// ends always (a fixed range's limits among them), the others only where they keep clear.

#include <vector>

namespace graph {

// The stretch of its axis that a tick label covers, in page units.
struct AxisSpan {
  float low = 0;
  float high = 0;
};

// One flag per tick, in the ticks' order: the first and the last are kept, and every tick between
// whose span keeps at least gap from the labels kept before it and from the last one. The last
// gives way only when it would overprint the first (an axis too short for two labels).
std::vector<bool> ClearTickLabels(const std::vector<AxisSpan>& spans, float gap);

}  // namespace graph
