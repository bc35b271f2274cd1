#pragma once
// Nice axis ranges: steps of 1, 2 or 5 times a power of ten and the tick positions they give.
#include <vector>

namespace grapher {

void GetNiceStep(double a, double b, int intervals, double& step);
void GetNiceLimits(double lo, double hi, double step, double& low, double& high, int& count);
// Tick positions covering lo..hi widened by margin times the range (at most 31 ticks);
// false, with ticks unchanged, for a range within SameValueTolerance of the limits' magnitude.
bool GetNiceAxisRange(double lo, double hi, std::vector<float>& ticks, int intervals, double margin);

}  // namespace grapher
