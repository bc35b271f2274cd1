#include "Neighbourhood.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "NeighbourLoops.h"

namespace loesslib {

namespace {

const char* const kZeroWidth =
    "zero-width neighbourhood: too many cases share the same predictor values; make the span bigger";

// The strip of each case across the second predictor: about sqrt(n / 2) strips of equal height.
std::vector<long> Strips(const double* second, long n) {
  const auto range = std::minmax_element(second, second + n);
  const double low = *range.first;
  const double count = std::max(1.0, std::round(std::sqrt(static_cast<double>(n) / 2)));
  const double height = (*range.second - low) / count;
  std::vector<long> strip(static_cast<std::size_t>(n), 0);
  if (height > 0)
    for (long i = 0; i < n; ++i)
      strip[static_cast<std::size_t>(i)] = static_cast<long>(std::min(count - 1, std::floor((second[i] - low) / height)));
  return strip;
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
    visitOrder_ = order_;
  } else {
    const std::vector<long> strip = Strips(x + n, n);
    const auto stripOf = [&](long i) { return strip[static_cast<std::size_t>(i)]; };
    std::stable_sort(order_.begin(), order_.end(), [&](long a, long b) {
      return stripOf(a) != stripOf(b) ? stripOf(a) < stripOf(b) : x[a] < x[b];
    });
    // Visits walk the strips one way and then back, so consecutive centres lie close together.
    visitOrder_ = order_;
    const long strips = stripOf(order_.back()) + 1;
    stripStart_.assign(static_cast<std::size_t>(strips) + 1, n);
    stripLow_.assign(static_cast<std::size_t>(strips), HUGE_VAL);
    stripHigh_.assign(static_cast<std::size_t>(strips), -HUGE_VAL);
    for (long i = n - 1; i >= 0; --i) {
      const long c = order_[static_cast<std::size_t>(i)];
      const auto at = static_cast<std::size_t>(stripOf(c));
      stripStart_[at] = i;
      stripLow_[at] = std::min(stripLow_[at], x[n + c]);
      stripHigh_[at] = std::max(stripHigh_[at], x[n + c]);
    }
    for (long k = strips - 1; k >= 0; --k)  // empty strips start where the next one does
      stripStart_[static_cast<std::size_t>(k)] =
          std::min(stripStart_[static_cast<std::size_t>(k)], stripStart_[static_cast<std::size_t>(k) + 1]);
    for (long k = 1; k < strips; k += 2)
      std::reverse(visitOrder_.begin() + stripStart_[static_cast<std::size_t>(k)],
                   visitOrder_.begin() + stripStart_[static_cast<std::size_t>(k) + 1]);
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

void NeighbourSearch::Gather(const double* x0, double reach, Neighbours& out) const {
  const std::size_t room = static_cast<std::size_t>(n_) + 4;
  for (std::vector<double>* v : {&out.offset[0], &out.offset[1], &out.distance, &out.caseWeight, &out.responses})
    v->resize(room);
  long m = 0;
  const auto take = [&](long first, long last) {
    const long length = last - first;
    Offsets(x_[0].data() + first, length, x0[0], out.offset[0].data() + m);
    Offsets(x_[1].data() + first, length, x0[1], out.offset[1].data() + m);
    std::copy(w_.data() + first, w_.data() + last, out.caseWeight.data() + m);
    std::copy(y_.data() + first, y_.data() + last, out.responses.data() + m);
    m += length;
  };
  if (!std::isfinite(reach)) {
    take(0, n_);
  } else {
    // A margin of a millionth of the reach keeps every case within it despite rounding; the
    // few more it lets in are only looked at.
    const double wide = reach * (1 + 1e-6);
    for (std::size_t k = 0; k < stripLow_.size(); ++k) {
      const double across = std::max({0.0, stripLow_[k] - x0[1], x0[1] - stripHigh_[k]});
      if (!(across <= wide)) continue;
      const double along = std::sqrt(wide * wide - across * across);
      const auto begin = x_[0].begin() + stripStart_[k], end = x_[0].begin() + stripStart_[k + 1];
      const auto first = std::lower_bound(begin, end, x0[0] - along);
      const auto last = std::upper_bound(first, end, x0[0] + along);
      take(first - x_[0].begin(), last - x_[0].begin());
    }
  }
  out.count = m;
  SquaredDistances(out.offset[0].data(), out.offset[1].data(), m, out.distance.data());
}

double NeighbourSearch::SelectedRadius(const double* x0, Neighbours& out) const {
  if (settings_.span > 1) {
    Gather(x0, HUGE_VAL, out);
    return std::sqrt(*std::max_element(out.distance.begin(), out.distance.begin() + n_) * settings_.span);
  }
  out.selection.resize(static_cast<std::size_t>(n_));
  double* selection = out.selection.data();
  long rank = q_ - 1;  // of the radius among the cases kept for selection
  long kept = 0;
  if (out.lastRadius > 0) {
    // The bracket, widened by a relative 1e-9 for the rounding of distances; the counts check
    // that the radius fell inside it. Cases out of reach are beyond it.
    const double moved = std::hypot(x0[0] - out.lastCentre[0], x0[1] - out.lastCentre[1]);
    const double inner = std::max(0.0, out.lastRadius - moved) * (1 - 1e-9);
    const double outer = (out.lastRadius + moved) * (1 + 1e-9);
    Gather(x0, outer, out);
    const double* distance = out.distance.data();
    const double inner2 = inner * inner, outer2 = outer * outer;
    long below = 0, between = 0;
    CountBracket(distance, out.count, inner2, outer2, below, between);
    if (below <= rank && rank < below + between) {
      for (long j = 0; j < out.count; ++j)
        if (distance[j] >= inner2 && distance[j] <= outer2) selection[kept++] = distance[j];
      rank -= below;
    }
  }
  if (kept == 0) {
    Gather(x0, HUGE_VAL, out);
    std::copy(out.distance.begin(), out.distance.begin() + n_, selection);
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
    out.response = y_.data() + first;
  } else {
    if (!(radius > 0)) radius = SelectedRadius(x0, out);
    if (!(radius > 0)) {
      error = kZeroWidth;
      return false;
    }
    // Gathered again within the radius alone: the cases, and so the rounding of the sums,
    // must not depend on the last centre's bracket.
    Gather(x0, radius, out);
    TricubeWeightsWithin(out.distance.data(), out.count, radius, out.caseWeight.data(), out.weight.data());
    for (long i = out.count; i < out.Padded(); ++i)
      out.offset[0][static_cast<std::size_t>(i)] = out.offset[1][static_cast<std::size_t>(i)] = 0;
    out.response = out.responses.data();
  }
  std::fill(out.weight.begin() + out.count, out.weight.begin() + out.Padded(), 0.0);
  return true;
}

}  // namespace loesslib
