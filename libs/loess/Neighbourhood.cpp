#include "loess/Neighbourhood.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "loess/NeighbourLoops.h"

namespace loesslib {

namespace {

const char* const kZeroWidth =
    "zero-width neighbourhood: too many cases share the same predictor values; make the span bigger";

// Two predictors: strips across the second, each walked along the first, one way then the
// other, so consecutive cases lie close together.
void StripOrder(const double* first, const double* second, long n, std::vector<long>& order) {
  const auto range = std::minmax_element(second, second + n);
  const double low = *range.first;
  const double strips = std::max(1.0, std::round(std::sqrt(static_cast<double>(n) / 2)));
  const double height = (*range.second - low) / strips;
  const auto strip = [&](long i) {
    return height > 0 ? std::min(strips - 1, std::floor((second[i] - low) / height)) : 0.0;
  };
  std::stable_sort(order.begin(), order.end(), [&](long a, long b) {
    const double sa = strip(a), sb = strip(b);
    if (sa != sb) return sa < sb;
    return std::fmod(sa, 2) == 0 ? first[a] < first[b] : first[a] > first[b];
  });
}

}  // namespace

NeighbourSearch::NeighbourSearch(const double* x, const double* y, long n, const LocalSettings& settings)
    : n_(n), settings_(settings), q_(NeighbourCount(n, settings)), order_(static_cast<std::size_t>(n)) {
  for (int k = settings.p - 1; k >= 0; --k) {
    if (settings.parametric[k]) continue;
    ++localCount_;
    local_ = k;
  }
  std::iota(order_.begin(), order_.end(), 0L);
  visitOrder_ = order_;
  const double* along = x + local_ * n;  // the first predictor when both are local
  std::stable_sort(order_.begin(), order_.end(), [&](long a, long b) { return along[a] < along[b]; });
  if (localCount_ == 1)
    visitOrder_ = order_;
  else
    StripOrder(x, x + n, n, visitOrder_);
  for (int k = 0; k < settings.p; ++k) x_[k] = Arranged(x + k * n);
  y_ = Arranged(y);
}

std::vector<double> NeighbourSearch::Arranged(const double* values) const {
  std::vector<double> arranged(order_.size() + 4, 0.0);
  for (std::size_t i = 0; i < order_.size(); ++i) arranged[i] = values[order_[i]];
  return arranged;
}

void NeighbourSearch::SetWeights(const double* w) { w_ = Arranged(w); }

void NeighbourSearch::SetResponses(const double* y) { y_ = Arranged(y); }

double NeighbourSearch::WindowRadius(double centre) const {
  const std::vector<double>& sorted = x_[local_];
  const auto at = [&](long i) { return sorted[static_cast<std::size_t>(i)]; };
  if (settings_.span > 1) {
    // Every case is a neighbour; the radius grows with the span beyond the farthest one.
    const double below = centre - at(0), above = at(n_ - 1) - centre;
    return std::sqrt(std::max(below * below, above * above) * settings_.span);
  }
  // The q nearest cases form a window of the sorted order: the first start whose case is no
  // farther than the one just past its end.
  long lo = 0, hi = n_ - q_;
  while (lo < hi) {
    const long mid = lo + (hi - lo) / 2;
    if (centre - at(mid) > at(mid + q_) - centre)
      lo = mid + 1;
    else
      hi = mid;
  }
  // Every window's farther end is at least the q-th distance, and the best one's is it;
  // the windows beside the one found guard against ties at the ends.
  double radius = HUGE_VAL;
  for (long start = std::max(0L, lo - 1); start <= std::min(n_ - q_, lo + 1); ++start)
    radius = std::min(radius, std::max(std::fabs(centre - at(start)), std::fabs(at(start + q_ - 1) - centre)));
  return radius;
}

void NeighbourSearch::WindowRun(double centre, double r2, long& first, long& last) const {
  const auto inside = [&](double value) {
    const double d = value - centre;
    return d * d < r2;
  };
  // Squared distances fall towards the centre and rise beyond it, so each side is one
  // partition of the sorted values.
  const auto begin = x_[local_].begin(), end = begin + n_;
  const auto middle = std::lower_bound(begin, end, centre);
  first = std::partition_point(begin, middle, [&](double v) { return !inside(v); }) - begin;
  last = std::partition_point(middle, end, inside) - begin;
}

void NeighbourSearch::Reach(double centre, double reach, long& first, long& last) const {
  const double margin = reach + 1e-9 * (reach + std::fabs(centre));
  const auto begin = x_[0].begin(), end = begin + n_;
  first = std::lower_bound(begin, end, centre - margin) - begin;
  last = std::upper_bound(begin + first, end, centre + margin) - begin;
}

void NeighbourSearch::Measure(const double* x0, long first, long last, Neighbours& out) const {
  // Offsets 4 past the run, so that any run inside it can be read to its padded length.
  Offsets(x_[0].data() + first, last - first + 4, x0[0], out.offsets[0].data());
  Offsets(x_[1].data() + first, last - first + 4, x0[1], out.offsets[1].data());
  SquaredDistances(out.offsets[0].data(), out.offsets[1].data(), last - first, out.distance.data());
  out.measuredFirst = first;
  out.measuredLast = last;
}

double NeighbourSearch::SelectedRadius(const double* x0, Neighbours& out) const {
  const double* distance = out.distance.data();
  if (settings_.span > 1) {
    Measure(x0, 0, n_, out);
    return std::sqrt(*std::max_element(distance, distance + n_) * settings_.span);
  }
  double* selection = out.selection.data();
  long rank = q_ - 1;  // of the radius among the cases kept for selection
  long kept = 0;
  if (out.lastRadius > 0) {
    // The bracket, widened by a relative 1e-9 for the rounding of distances; the counts check
    // that the radius fell inside it. Cases beyond its outer edge along the first predictor are
    // beyond it.
    const double moved = std::hypot(x0[0] - out.lastCentre[0], x0[1] - out.lastCentre[1]);
    const double inner = std::max(0.0, out.lastRadius - moved) * (1 - 1e-9);
    const double outer = (out.lastRadius + moved) * (1 + 1e-9);
    long first = 0, last = 0;
    Reach(x0[0], outer, first, last);
    Measure(x0, first, last, out);
    long below = 0;
    const long between = CollectBracket(distance, last - first, inner * inner, outer * outer, below, selection);
    if (below <= rank && rank < below + between) {
      rank -= below;
      kept = between;
    }
  }
  if (kept == 0) {
    Measure(x0, 0, n_, out);
    std::copy(distance, distance + n_, selection);
    kept = n_;
  }
  std::nth_element(selection, selection + rank, selection + kept);
  out.lastCentre[0] = x0[0];
  out.lastCentre[1] = x0[1];
  out.lastRadius = std::sqrt(selection[rank]);
  return out.lastRadius;
}

bool NeighbourSearch::Find(const double* x0, double& radius, Neighbours& out, std::string& error) const {
  const int p = settings_.p;
  const std::size_t room = static_cast<std::size_t>(n_) + 8;
  for (int k = 0; k < p; ++k) out.offsets[k].resize(room);
  out.weights.resize(room);
  if (localCount_ == 2) {
    out.distance.resize(room);
    out.selection.resize(room);
  }
  long first = 0, last = 0;
  if (localCount_ == 1) {
    const double centre = x0[local_];
    if (!(radius > 0)) radius = WindowRadius(centre);
    if (!(radius > 0)) {
      error = kZeroWidth;
      return false;
    }
    WindowRun(centre, radius * radius, first, last);
    out.count = last - first;
    for (int k = 0; k < p; ++k) {
      Offsets(x_[k].data() + first, out.Padded(), x0[k], out.offsets[k].data());
      out.offset[k] = out.offsets[k].data();
    }
    TricubeWeights(out.offsets[local_].data(), out.count, radius, w_.data() + first, out.weights.data());
  } else {
    const bool measured = !(radius > 0);
    if (measured) radius = SelectedRadius(x0, out);
    if (!(radius > 0)) {
      error = kZeroWidth;
      return false;
    }
    // The neighbours are the run within the radius alone, so the cases summed, and so the
    // rounding, do not depend on the last centre's bracket.
    Reach(x0[0], radius, first, last);
    if (!measured || first < out.measuredFirst || last > out.measuredLast) Measure(x0, first, last, out);
    const std::size_t shift = static_cast<std::size_t>(first - out.measuredFirst);
    out.count = last - first;
    out.offset[0] = out.offsets[0].data() + shift;
    out.offset[1] = out.offsets[1].data() + shift;
    TricubeWeightsWithin(out.distance.data() + shift, out.count, radius, w_.data() + first, out.weights.data());
  }
  std::fill(out.weights.begin() + out.count, out.weights.begin() + out.Padded(), 0.0);
  out.weight = out.weights.data();
  out.response = y_.data() + first;
  return true;
}

}  // namespace loesslib
