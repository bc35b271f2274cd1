/*
 * Chooses round axis steps and the ticks that enclose a range of values. The range is widened by
 * the margin, a step is picked for it, the limits move outward to multiples of that step, and the
 * ticks are then laid out, snapped and trimmed. After trimming, one tick is left at or beyond each
 * end of the widened range.
 */
#include "project/numeric/AxisRange.h"

#include <algorithm>
#include <cmath>

#include "project/numeric/Rounding.h"
#include "project/numeric/ValueScale.h"

namespace grapher {

void GetNiceStep(double a, double b, int intervals, double& step) {
  if (intervals < 1) intervals = 1;
  double lo = std::min(a, b);
  double hi = std::max(a, b);
  // Equal ends have no range to divide, so they are moved apart: 5 becomes 3.75 to 6.25, taken as
  // one interval.
  if (lo == hi) {
    const double d = std::max(0.25 * std::fabs(lo), 0.01);
    lo -= d;
    hi += d;
    intervals = 1;
  }
  const double raw = (hi - lo) / intervals;
  // The cast truncates towards zero, so values below 1 need one less: 0.03 gives exponent -2, a
  // factor near 3 and a step of 0.02.
  int e = static_cast<int>(std::log10(raw));
  if (raw < 1) --e;
  const double power = std::pow(10.0, e);
  const double f = raw / power;
  // The thresholds are the geometric means of the neighbouring nice factors.
  double factor = 10;
  if (f < 1.414214)
    factor = 1;
  else if (f < 3.162278)
    factor = 2;
  else if (f < 7.071068)
    factor = 5;
  step = factor * power;
}

void GetNiceLimits(double lo, double hi, double step, double& low, double& high, int& count) {
  const double q = lo / step;
  int i = static_cast<int>(q);
  // Together with the next line this is a floor with tolerance: -2.5 gives -3, while -2 drops to
  // -3 and is put back to -2.
  if (q < 0) --i;
  if (std::fabs(i + 1 - q) < 0.0002) ++i;
  low = i * step;
  // The matching ceiling: 4.3 steps give 5, and exactly 4 gives 5, which the tolerance takes back
  // to 4.
  const double r = hi / step + 1;
  int j = static_cast<int>(r);
  if (hi / step < -1) --j;
  if (std::fabs(r - j) < 0.0002) --j;
  high = j * step;
  if (low > lo) low = lo;
  if (high < hi) high = hi;
  count = std::abs(j - i);
}

bool GetNiceAxisRange(double lo, double hi, std::vector<float>& ticks, int intervals, double margin) {
  const double r = std::fabs(hi - lo);
  // A range that is rounding of the values' own magnitude is none, in any units.
  const double same = SameValueTolerance(std::fmax(std::fabs(lo), std::fabs(hi)));
  // Written as a negation so that a NaN limit is refused too.
  if (!(r > same)) return false;
  double a = lo - r * margin;
  double b = hi + r * margin;
  double step = 0;
  double low = 0;
  double high = 0;
  int count = 0;
  GetNiceStep(a, b, intervals, step);
  GetNiceLimits(a, b, step, low, high, count);
  step = RoundSignificant(step, 1);
  if (!(std::fabs(b - a) > same)) {
    low -= step;
    high += step;
    a = low;
    b = high;
  }
  const double first = std::floor(low / step) * step;
  const double last = std::ceil(high / step) * step;
  constexpr std::size_t kMostTicks = 30;
  ticks.clear();
  for (double t = first; t <= last && ticks.size() < kMostTicks; t += step) ticks.push_back(static_cast<float>(t));

  // Snap every tick to the step's decimal unit so that sums of steps print cleanly.
  const double unit = std::pow(10.0, std::floor(std::log10(1.0001 * step)));
  auto snap = [unit](double value) { return static_cast<float>(RoundNearest(value / unit) * unit); };
  for (float& t : ticks) t = snap(t);

  if (!ticks.empty() && a >= ticks.front()) {
    // With three ticks at or below the start, the first two go and the nearest stays.
    const auto k = std::count_if(ticks.begin(), ticks.end(), [a](float t) { return t <= a; });
    if (k > 1) ticks.erase(ticks.begin(), ticks.begin() + (k - 1));
  } else {
    ticks.insert(ticks.begin(), snap((ticks.empty() ? first : ticks.front()) - step));
  }
  if (b > ticks.back()) {
    ticks.push_back(snap(ticks.back() + step));
  } else {
    const auto k = std::count_if(ticks.begin(), ticks.end(), [b](float t) { return t >= b; });
    if (k > 1) ticks.erase(ticks.end() - (k - 1), ticks.end());
  }
  return true;
}

}  // namespace grapher
