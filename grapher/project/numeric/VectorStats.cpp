/*
 * Computes summary statistics over float vectors with free functions that keep no state between
 * calls. Those that need ranks sort a copy or a vector of positions, so the caller's values keep
 * their order. Equality and negligible spread are judged against the values' own magnitude through
 * the ValueScale helpers. GetBankingAspectRatio builds on the others: IndexSort puts the curve's
 * points in x order, and GetQuantile gives the median slope from which its iteration starts.
 */
#include "project/numeric/VectorStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "project/numeric/Rounding.h"
#include "project/numeric/ValueScale.h"

namespace grapher {

void GetMinMax(const std::vector<float>& values, float& minimum, float& maximum) {
  const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  minimum = *lowest;
  maximum = *highest;
}

void IndexSort(const std::vector<float>& values, std::vector<int>& index, int n) {
  // An n beyond the vector is cut to its size and a negative one to 0. The sort is not stable, so
  // equal values come out in no fixed order.
  n = std::clamp(n, 0, static_cast<int>(values.size()));
  index.resize(n);
  std::iota(index.begin(), index.end(), 0);
  std::sort(index.begin(), index.end(), [&values](int a, int b) { return values[a] < values[b]; });
}

bool CountDistinctValues(const std::vector<float>& values, int& count, float& minimum, float& maximum) {
  count = 0;
  // An empty vector succeeds with count 0 and leaves minimum and maximum untouched.
  if (values.empty()) return true;
  std::vector<float> sorted(values);
  std::sort(sorted.begin(), sorted.end());
  minimum = sorted.front();
  maximum = sorted.back();
  constexpr int kMostGroups = 63;
  const double same = SameValueTolerance(std::fmax(std::fabs(minimum), std::fabs(maximum)));
  double groupStart = sorted.front();
  count = 1;
  for (float v : sorted) {
    // The comparison is with the group's first value, not the neighbour, so a long run of tiny
    // steps still splits once it drifts past the tolerance.
    if (v - groupStart > same) {
      if (count == kMostGroups) return false;
      ++count;
      groupStart = v;
    }
  }
  return true;
}

float GetQuantile(const std::vector<float>& values, double q) {
  if (values.empty()) return 0;
  std::vector<float> v(values);
  std::sort(v.begin(), v.end());
  const int n = static_cast<int>(v.size());
  // The rank is fractional: 4 values with q 0.5 give p = 1.5, so f = 1 and j = 2, and the result
  // is the plain mean of v[1] and v[2], not weighted by g.
  const double p = (n - 1) * q;
  int f = static_cast<int>(p);
  const double g = p - f;
  int j = -1;
  // g is a share of one step between ranks, whatever the values' units.
  if (g > 0.00001)
    j = f + 1;
  else if (g < -0.00001)
    j = f - 1;
  if (j >= n) j = -1;
  // A q outside 0..1 ends at the smallest or largest value.
  f = std::clamp(f, 0, n - 1);
  if (j < 0 || j == f) return v[f];
  return static_cast<float>((static_cast<double>(v[f]) + v[j]) / 2);
}

float GetCorrelation(const std::vector<float>& x, const std::vector<float>& y) {
  const std::size_t n = std::min(x.size(), y.size());
  if (n == 0) return 0;
  if (n == 1) return 1;
  double mx = 0;
  double my = 0;
  for (std::size_t i = 0; i < n; ++i) {
    mx += x[i];
    my += y[i];
  }
  mx /= n;
  my /= n;
  double sxx = 0;
  double syy = 0;
  double sxy = 0;
  double xx = 0;
  double yy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
    sxy += (x[i] - mx) * (y[i] - my);
    // The raw sums of squares serve as the magnitude against which the sums of squared deviations
    // are judged.
    xx += static_cast<double>(x[i]) * x[i];
    yy += static_cast<double>(y[i]) * y[i];
  }
  // A constant x or y makes its sum of squared deviations 0, and the division below would be 0 /
  // 0.
  if (NegligibleSpread(sxx, xx) || NegligibleSpread(syy, yy)) return 0;
  return static_cast<float>(sxy / std::sqrt(sxx * syy));
}

int ComputeClassLimits(const std::vector<float>& values, int wanted, int most, std::vector<float>& limits) {
  limits.clear();
  wanted = std::min(wanted, most);
  if (wanted < 2 || values.empty()) return 1;
  std::vector<float> sorted(values);
  std::sort(sorted.begin(), sorted.end());
  const int n = static_cast<int>(sorted.size());
  // At the largest class count the distinct values themselves become the limits, smallest first,
  // until most - 1 are taken.
  if (wanted == most) {
    for (float v : sorted) {
      if (static_cast<int>(limits.size()) == most - 1) break;
      if (limits.empty() || v > limits.back()) limits.push_back(v);
    }
  } else {
    const double step = static_cast<double>(n) / wanted;
    double p = step;
    float lastKept = sorted.front() - 1;
    for (int k = 0; k < wanted - 1; ++k) {
      if (p > n) break;
      // Each limit is the last value of an equal share: 12 values in 4 classes give step 3 and the
      // limits sorted[2], sorted[5] and sorted[8]. A repeated limit is skipped, so ties can leave
      // fewer classes than wanted.
      const float v = sorted[RoundClamp(p - 1, 0, n - 1)];
      if (v > lastKept) {
        limits.push_back(v);
        lastKept = v;
      }
      p += step;
    }
  }
  return static_cast<int>(limits.size()) + 1;
}

bool GetBankingAspectRatio(const std::vector<float>& x, const std::vector<float>& y, double& aspect, int iterations,
                           double tolerance) {
  const int n = static_cast<int>(std::min(x.size(), y.size()));
  if (n < 2) return false;
  const auto [xLow, xHigh] = std::minmax_element(x.begin(), x.begin() + n);
  const auto [yLow, yHigh] = std::minmax_element(y.begin(), y.begin() + n);
  // Steps and spreads are judged against each coordinate's own scale.
  const double sameX = SameValueTolerance(std::fmax(std::fabs(*xLow), std::fabs(*xHigh)));
  const double sameY = SameValueTolerance(std::fmax(std::fabs(*yLow), std::fabs(*yHigh)));
  if (*xHigh - *xLow <= sameX || *yHigh - *yLow <= sameY) return false;
  std::vector<int> order;
  IndexSort(x, order, n);
  std::vector<double> dxs;
  std::vector<double> dys;
  std::vector<float> slopes;
  double dySum = 0;
  for (int i = 1; i < n; ++i) {
    const double dx = std::fabs(static_cast<double>(x[order[i]]) - x[order[i - 1]]);
    // Points that share an x would divide by zero in the slope.
    if (dx <= sameX) continue;
    const double dy = std::fabs(static_cast<double>(y[order[i]]) - y[order[i - 1]]);
    dxs.push_back(dx);
    dys.push_back(dy);
    slopes.push_back(static_cast<float>(dy / dx));
    dySum += dy;
  }
  // With no rise at all the mean angle would be 0, and the update below divides by it.
  if (dxs.empty() || dySum <= sameY) return false;
  double a = GetQuantile(slopes, 0.5);
  // The update multiplies a, so a median slope of 0 could never grow.
  if (a <= 0) a = 1;
  constexpr double kDegreesPerRadian = 57.29577951308232;
  for (int it = 0; it < iterations; ++it) {
    double weightedAngle = 0;
    double totalLength = 0;
    for (std::size_t s = 0; s < dxs.size(); ++s) {
      const double length = std::hypot(dxs[s], a * dys[s]);
      weightedAngle += length * std::atan2(a * dys[s], dxs[s]) * kDegreesPerRadian;
      totalLength += length;
    }
    const double mean = weightedAngle / totalLength;
    if (std::fabs(45 - mean) < tolerance) break;
    // A mean of 60 degrees multiplies a by 0.75, one of 30 by 1.5. If the iterations run out
    // first, the last a is still returned as a success.
    a = a * 45 / mean;
  }
  aspect = a;
  return true;
}

bool CopyFloats(const std::vector<float>& values, float* array, std::size_t capacity) {
  if (!array || capacity < values.size()) return false;
  std::copy(values.begin(), values.end(), array);
  return true;
}

bool CopyToDoubles(const std::vector<float>& values, double* array, std::size_t capacity) {
  if (!array || capacity < values.size()) return false;
  std::copy(values.begin(), values.end(), array);
  return true;
}

}  // namespace grapher
