#include "ordination/Rescaling.h"

#include <algorithm>
#include <cmath>

#include "Engine.h"
#include "format/FormatWriter.h"
#include "ordination/OrthAx.h"

namespace engine {

// The starting values keep empty segments defined; scores and shares have no units of the data.
SegmentStatistics segStat(std::span<double> x, std::span<double> u, int g, const AxisProblem& pr) {
  SegmentStatistics st{std::vector<double>(static_cast<std::size_t>(g) + 1, -1e-20),
                       std::vector<double>(static_cast<std::size_t>(g) + 1, -1e-20)};
  const MinMax range = rminmax(x);
  const double width = (range.maximum - range.minimum) / g;
  for (double& v : x) v -= range.minimum;
  for (double& v : u) v -= range.minimum;
  for (std::size_t i = 0; i < x.size(); ++i) {
    // In shares of the sample total, which have no units: neither overflows nor vanishes.
    const double r = pr.sampleDivisors[i];
    double d = 2e-20, q = 0.0;
    for (int e = pr.data.ibeg[i]; e < pr.data.iend[i]; ++e) {
      const double share = pr.data.yval[static_cast<std::size_t>(e)] / r;
      const double diff = x[i] - u[static_cast<std::size_t>(pr.data.ispec[static_cast<std::size_t>(e)])];
      d += share * diff * diff;
      q += share * share;
    }
    if (q > 0.9999) continue;  // a sample dominated by one species says nothing of the spread
    // A constant axis puts every sample into segment 1.
    const int s = width > 0.0 ? segmentAt(x[i] / width, g) : 1;
    st.v[static_cast<std::size_t>(s)] += d;
    st.s[static_cast<std::size_t>(s)] += 1.0 - q;
  }
  return st;
}

int smooth121(std::vector<double>& v, int g) {
  int counter = 1, passes = 0;
  std::vector<double> old;
  while (passes < 50 && counter < 4) {
    old = v;
    ++passes;
    for (int i = 2; i <= g; ++i)
      if (old[static_cast<std::size_t>(i)] <= 0.0) counter = 0;
    v[1] = 0.75 * old[1] + 0.25 * old[2];
    for (int i = 2; i <= g - 1; ++i) {
      const auto k = static_cast<std::size_t>(i);
      v[k] = 0.25 * old[k - 1] + 0.5 * old[k] + 0.25 * old[k + 1];
    }
    v[static_cast<std::size_t>(g)] = 0.75 * old[static_cast<std::size_t>(g)] + 0.25 * old[static_cast<std::size_t>(g - 1)];
    ++counter;
  }
  return passes;
}

// Both bound the value before it becomes an int: a score or a length far beyond the range,
// or no number at all, has no int value.
int segmentAt(double t, int g) {
  if (!(t >= 1.0)) return 1;
  if (!(t < g)) return g;
  return static_cast<int>(t) + 1;
}

int nonlinearSegments(double length) {
  const double scaled = 5.0 * length;
  if (!(scaled >= 9.0)) return 10;
  if (!(scaled < 44.0)) return 45;
  return static_cast<int>(scaled) + 1;
}

namespace {

constexpr int kStatisticsSegments = 20;

// The average within-segment standard deviation over 20 smoothed segments.
double averageDeviation(std::span<double> x, std::span<double> u, const AxisProblem& pr) {
  SegmentStatistics st = segStat(x, u, kStatisticsSegments, pr);
  smooth121(st.v, kStatisticsSegments);
  smooth121(st.s, kStatisticsSegments);
  double sum = 0.0;
  for (int k = 1; k <= kStatisticsSegments; ++k) sum += st.v[static_cast<std::size_t>(k)] / st.s[static_cast<std::size_t>(k)];
  return std::sqrt(sum / kStatisticsSegments);
}

// Stretches the axis so that segments with a small spread of species become wide.
void nonlinearStep(std::span<double> x, std::span<double> u, double length, const AxisProblem& pr) {
  const int g = nonlinearSegments(length);
  SegmentStatistics st = segStat(x, u, g, pr);
  smooth121(st.v, g);
  smooth121(st.s, g);
  std::vector<double> width(static_cast<std::size_t>(g) + 1), start(static_cast<std::size_t>(g) + 2);
  double total = 0.0;
  for (int k = 1; k <= g; ++k) {
    const auto s = static_cast<std::size_t>(k);
    width[s] = 1.0 / std::sqrt(st.v[s] / st.s[s] + 0.2 / length);
    total += width[s];
  }
  start[1] = 0.0;
  for (int k = 1; k <= g; ++k) {
    const auto s = static_cast<std::size_t>(k);
    width[s] = length * width[s] / total;
    start[s + 1] = start[s] + width[s];
  }
  for (double& uj : u) {
    const double t = uj / (length / g);
    const int s = segmentAt(t, g);
    uj = (t - (s - 1)) * width[static_cast<std::size_t>(s)] + start[static_cast<std::size_t>(s)];
  }
}

// Sample scores anew from the species scores, kept to the axis's constraints.
void recomputeSamples(AxisResult& axis, int k, const AxisProblem& pr) {
  const auto n = static_cast<std::size_t>(pr.n);
  wcenter(axis.u, pr.speciesWeights);
  std::span<double> x(axis.x.data(), n);
  wasamp(axis.u, x, pr.data);
  for (std::size_t i = 0; i < n; ++i) x[i] /= pr.sampleDivisors[i];
  if (pr.reportMode == 0 || std::abs(pr.reportMode) == 10001) orthog(x, pr.basis, pr.basisLd, pr.ncov, axis.covariable, pr.w);
  else wcenter(x, pr.w);
  if (pr.ity != 0) orthAx(x, pr.axes, pr.w, pr.n, pr.n, k);
  if (k < pr.neigz) {
    for (std::size_t i = 0; i < n; ++i) x[i] *= pr.sampleDivisors[i];
    std::vector<double> work(static_cast<std::size_t>(pr.nExpl));
    regpack(x, axis.canonical, work, pr.nExpl, pr.z, pr.inverse);
  }
}

}  // namespace

void AxisRescaler::rescale(AxisResult& axis, int k, bool print) {
  const AxisProblem& pr = problem_;
  std::span<double> x(axis.x.data(), static_cast<std::size_t>(pr.n));
  for (int pass = 1; pass <= 2; ++pass) {
    const double sigma = averageDeviation(x, axis.u, pr);
    for (double& v : x) v /= sigma;
    const double length = std::max(0.0, rminmax(x).maximum);
    axis.gradientLength = length;
    if (pass == 2 && pr.reportMode == 0 && print)
      engine_.console.text(fmtio::write("(' Length of gradient',F10.3/)", {length}));
    for (double& v : axis.u) v /= sigma;
    const bool stretch = pass == 1 && length >= threshold_;
    if (stretch) nonlinearStep(x, axis.u, length, pr);
    recomputeSamples(axis, k, pr);
    if (pass == 1 && !stretch) return;
  }
}

}  // namespace engine
