#include "Neighbourhood.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "NeighbourLoops.h"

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
  if (localCount_ == 1) {
    const double* along = x + local_ * n;
    std::stable_sort(order_.begin(), order_.end(), [&](long a, long b) { return along[a] < along[b]; });
  } else {
    StripOrder(x, x + n, n, order_);
  }
  for (int k = 0; k < settings.p; ++k) x_[k] = Arranged(x + k * n);
  y_ = Arranged(y);
}

std::vector<double> NeighbourSearch::Arranged(const double* values) const {
  std::vector<double> arranged(order_.size() + 4, 0.0);
  for (std::size_t i = 0; i < order_.size(); ++i) arranged[i] = values[order_[i]];
  return arranged;
}

void NeighbourSearch::SetWeights(const double* w) { w_ = Arranged(w); }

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

double NeighbourSearch::SelectedRadius(const double* x0, Neighbours& out) const {
  const double* distance = out.distance.data();
  if (settings_.span > 1) return std::sqrt(*std::max_element(distance, distance + n_) * settings_.span);
  out.selection.resize(static_cast<std::size_t>(n_));
  double* selection = out.selection.data();
  long rank = q_ - 1;  // of the radius among the cases kept for selection
  long kept = 0;
  if (out.lastRadius > 0) {
    // The bracket, widened by a relative 1e-9 for the rounding of distances; the counts check
    // that the radius fell inside it.
    const double moved = std::hypot(x0[0] - out.lastCentre[0], x0[1] - out.lastCentre[1]);
    const double inner = std::max(0.0, out.lastRadius - moved) * (1 - 1e-9);
    const double outer = (out.lastRadius + moved) * (1 + 1e-9);
    long below = 0;
    const long between = CollectBracket(distance, n_, inner * inner, outer * outer, below, selection);
    if (below <= rank && rank < below + between) {
      rank -= below;
      kept = between;
    }
  }
  if (kept == 0) {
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
  const std::size_t room = static_cast<std::size_t>(n_) + 4;
  for (int k = 0; k < p; ++k) out.offset[k].resize(room);
  out.weight.resize(room);
  long first = 0;
  if (localCount_ == 1) {
    const double centre = x0[local_];
    if (!(radius > 0)) radius = WindowRadius(centre);
    if (!(radius > 0)) {
      error = kZeroWidth;
      return false;
    }
    long last = 0;
    WindowRun(centre, radius * radius, first, last);
    out.count = last - first;
    for (int k = 0; k < p; ++k) Offsets(x_[k].data() + first, out.Padded(), x0[k], out.offset[k].data());
    TricubeWeights(out.offset[local_].data(), out.count, radius, w_.data() + first, out.weight.data());
  } else {
    out.distance.resize(room);
    out.count = n_;
    Offsets(x_[0].data(), out.Padded(), x0[0], out.offset[0].data());
    Offsets(x_[1].data(), out.Padded(), x0[1], out.offset[1].data());
    SquaredDistances(out.offset[0].data(), out.offset[1].data(), n_, out.distance.data());
    if (!(radius > 0)) radius = SelectedRadius(x0, out);
    if (!(radius > 0)) {
      error = kZeroWidth;
      return false;
    }
    TricubeWeightsWithin(out.distance.data(), n_, radius, w_.data(), out.weight.data());
  }
  std::fill(out.weight.begin() + out.count, out.weight.begin() + out.Padded(), 0.0);
  out.response = y_.data() + first;
  return true;
}

}  // namespace loesslib
