#include "ordination/SegmentDetrending.h"

#include <algorithm>

namespace engine {

std::vector<int> segAssign(std::span<const double> a, int slots) {
  const MinMax range = rminmax(a);
  double width = (range.maximum - range.minimum) / (slots - 4);
  if (!(width >= 1e-10)) width = 1.0;  // sample scores are normalised: no units of the data
  std::vector<int> seg(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Bounded before it becomes an int: a score far beyond the range has no int value.
    const double t = (a[i] - range.minimum) * (1.0 / width);
    seg[i] = t >= 1.0 ? (t < slots - 4 ? static_cast<int>(t) + 3 : slots - 2) : 3;
  }
  return seg;
}

void detSeg(std::span<double> x, std::span<const double> r, std::span<const int> seg, int slots) {
  // Segments are numbered from 1 as in the tables; slot 0 is unused.
  std::array<double, 51> w{}, s{}, t{};
  for (std::size_t i = 0; i < x.size(); ++i) {
    w[static_cast<std::size_t>(seg[i])] += r[i];
    s[static_cast<std::size_t>(seg[i])] += x[i] * r[i];
  }
  for (int k = 1; k <= slots - 2; ++k) {
    const auto u = static_cast<std::size_t>(k);
    // An empty run of segments has mean 0; the weights are in the data's units, so no
    // constant added to them could stand for "empty".
    const double weight = w[u] + w[u + 1] + w[u + 2];
    t[u] = weight > 0.0 ? (s[u] + s[u + 1] + s[u + 2]) / weight : 0.0;
  }
  for (int k = 1; k <= slots - 4; ++k) {
    const auto u = static_cast<std::size_t>(k);
    s[u + 2] = (t[u] + t[u + 1] + t[u + 2]) * (1.0 / 3.0);
  }
  for (std::size_t i = 0; i < x.size(); ++i) x[i] -= s[static_cast<std::size_t>(seg[i])];
}

}  // namespace engine
