#include "Neighbourhood.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "LocalSums.h"

namespace loesslib {

namespace {

const char* const kZeroWidth =
    "zero-width neighbourhood: too many cases share the same predictor values; make the span bigger";

}  // namespace

NeighbourSearch::NeighbourSearch(const double* x, long n, const LocalSettings& settings)
    : x_(x), n_(n), settings_(settings), q_(NeighbourCount(n, settings)) {
  for (int k = settings.p - 1; k >= 0; --k) {
    if (settings.parametric[k]) continue;
    ++localCount_;
    local_ = k;
  }
  if (!x) return;
  visitOrder_.resize(static_cast<std::size_t>(n));
  std::iota(visitOrder_.begin(), visitOrder_.end(), 0L);
  if (localCount_ == 1) {
    order_ = visitOrder_;
    const double* along = x + local_ * n;
    std::stable_sort(order_.begin(), order_.end(), [&](long a, long b) { return along[a] < along[b]; });
    sorted_.resize(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) sorted_[i] = along[order_[i]];
    visitOrder_ = order_;
    return;
  }
  // Two predictors: strips across the second, each walked along the first, one way then the
  // other, so consecutive cases lie close together.
  const double* first = x;
  const double* second = x + n;
  const auto [low, high] = std::minmax_element(second, second + n);
  const double strips = std::max(1.0, std::round(std::sqrt(static_cast<double>(n) / 2)));
  const double height = (*high - *low) / strips;
  const auto strip = [&](long i) {
    return height > 0 ? std::min(strips - 1, std::floor((second[i] - *low) / height)) : 0.0;
  };
  std::stable_sort(visitOrder_.begin(), visitOrder_.end(), [&](long a, long b) {
    const double sa = strip(a), sb = strip(b);
    if (sa != sb) return sa < sb;
    return std::fmod(sa, 2) == 0 ? first[a] < first[b] : first[a] > first[b];
  });
}

double NeighbourSearch::WindowRadius(double centre) const {
  const auto at = [&](long i) { return sorted_[static_cast<std::size_t>(i)]; };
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
  const auto middle = std::lower_bound(sorted_.begin(), sorted_.end(), centre);
  first = std::partition_point(sorted_.begin(), middle, [&](double v) { return !inside(v); }) - sorted_.begin();
  last = std::partition_point(middle, sorted_.end(), inside) - sorted_.begin();
}

double NeighbourSearch::SelectedRadius(const double* x0, Neighbours& out) const {
  const double* distance = out.distance.data();
  if (settings_.span > 1) return std::sqrt(*std::max_element(distance, distance + n_) * settings_.span);
  out.selection.resize(static_cast<std::size_t>(n_) + 1);
  double* selection = out.selection.data();
  long rank = q_ - 1;  // of the radius among the cases kept for selection
  long kept = n_;
  if (out.lastRadius > 0) {
    // The bracket, widened by a relative 1e-9 for the rounding of distances; the counts below
    // check that the radius fell inside it.
    const double moved = std::hypot(x0[0] - out.lastCentre[0], x0[1] - out.lastCentre[1]);
    const double inner = std::max(0.0, out.lastRadius - moved) * (1 - 1e-9);
    const double outer = (out.lastRadius + moved) * (1 + 1e-9);
    const double inner2 = inner * inner, outer2 = outer * outer;
    long below = 0, between = 0;
    for (long j = 0; j < n_; ++j) {
      const double d2 = distance[j];
      selection[between] = d2;
      between += (d2 >= inner2 && d2 <= outer2) ? 1 : 0;
      below += d2 < inner2 ? 1 : 0;
    }
    if (below <= rank && rank < below + between) {
      rank -= below;
      kept = between;
    }
  }
  if (kept == n_) std::copy(distance, distance + n_, selection);
  std::nth_element(selection, selection + rank, selection + kept);
  out.lastCentre[0] = x0[0];
  out.lastCentre[1] = x0[1];
  out.lastRadius = std::sqrt(selection[rank]);
  return out.lastRadius;
}

bool NeighbourSearch::Find(const double* x0, const double* w, const double* y, double& radius, Neighbours& out,
                           std::string& error) const {
  const int p = settings_.p;
  const std::size_t room = static_cast<std::size_t>(n_) + 4;
  for (int k = 0; k < p; ++k) out.offset[k].resize(room);
  out.weight.resize(room);
  out.response.resize(room);
  out.distance.resize(room);
  double* distance = out.distance.data();
  long m = 0;
  if (localCount_ == 1) {
    const double centre = x0[local_];
    if (!(radius > 0)) radius = WindowRadius(centre);
    if (!(radius > 0)) {
      error = kZeroWidth;
      return false;
    }
    long first = 0, last = 0;
    WindowRun(centre, radius * radius, first, last);
    m = last - first;
    const long* cases = order_.data() + first;
    for (int k = 0; k < p; ++k) {
      const double* column = x_ + k * n_;
      double* offset = out.offset[k].data();
      for (long i = 0; i < m; ++i) offset[i] = column[cases[i]] - x0[k];
    }
    for (long i = 0; i < m; ++i) {
      out.weight[static_cast<std::size_t>(i)] = w[cases[i]];
      out.response[static_cast<std::size_t>(i)] = y[cases[i]];
    }
    ApplyTricube(out.offset[local_].data(), false, m, radius, out.weight.data());
  } else {
    const double *x = x_, *z = x_ + n_;
    for (long j = 0; j < n_; ++j) {
      const double dx = x[j] - x0[0], dz = z[j] - x0[1];
      distance[j] = dx * dx + dz * dz;
    }
    if (!(radius > 0)) radius = SelectedRadius(x0, out);
    if (!(radius > 0)) {
      error = kZeroWidth;
      return false;
    }
    // Only the cases strictly inside the radius are kept, without a branch per case: each is
    // written, and the next one overwrites it unless it was inside.
    const double r2 = radius * radius;
    double *dx = out.offset[0].data(), *dz = out.offset[1].data(), *weight = out.weight.data(),
           *response = out.response.data();
    for (long j = 0; j < n_; ++j) {
      const double d2 = distance[j];
      dx[m] = x[j] - x0[0];
      dz[m] = z[j] - x0[1];
      weight[m] = w[j];
      response[m] = y[j];
      distance[m] = d2;
      m += d2 < r2 ? 1 : 0;
    }
    ApplyTricube(distance, true, m, radius, out.weight.data());
  }
  out.count = m;
  for (long i = m; i < out.Padded(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    for (int k = 0; k < p; ++k) out.offset[k][at] = 0;
    out.weight[at] = out.response[at] = 0;
  }
  return true;
}

}  // namespace loesslib
