/*
 * Sorts item indices rather than the values themselves, through a coarsened key.
 */
#include "numeric/RankIdx.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace engine {
namespace {

// 1200 and 1209 both become 1120, while 999 stays 999 and 1000 becomes 1100, so the order holds
// across the threshold. Widening comes first because llabs of the smallest int needs it.
long long grouped(int value) {
  const long long v = value;
  if (std::llabs(v) < 1000) return v;
  const long long g = 1000 + std::llabs(v) / 10;
  return v < 0 ? -g : g;
}

}  // namespace

std::vector<int> rankIdx(std::span<const int> values) {
  std::vector<int> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable: items of equal value keep their increasing order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return grouped(values[static_cast<std::size_t>(a)]) > grouped(values[static_cast<std::size_t>(b)]);
  });
  return order;
}

}  // namespace engine
