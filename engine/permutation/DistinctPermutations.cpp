#include "permutation/DistinctPermutations.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// Products saturate at the cap, which is at least 1.
struct Capped {
  long long cap;
  long long times(long long a, long long b) const { return a > cap / std::max(b, 1LL) ? cap : std::min(a * b, cap); }
  long long power(long long a, long long e) const {
    long long p = 1;
    for (long long i = 0; i < e && p < cap; ++i) p = times(p, a);
    return p;
  }
};

// Turning a line of m plots end to end is a shift of it only for m of 2 or fewer.
bool mirrorIsNew(int m) { return m >= 3; }

// Shifts of a grid of |rows| rows over `plots` plots, with their mirror images unless rows
// is negative; plots beyond the full rows stay in place.
long long gridArrangements(int plots, int rows, bool independent, Capped c) {
  const int r = std::max(1, std::abs(rows));
  const int columns = plots / r;
  if (columns == 0) return 1;
  const long long n = c.times(r, columns);
  if (rows < 0) return n;
  if (independent) return c.times(n, (mirrorIsNew(r) ? 2 : 1) * (mirrorIsNew(columns) ? 2 : 1));
  // Rows and columns turned together: new unless each direction's turn is a shift of it.
  return mirrorIsNew(r) || mirrorIsNew(columns) ? c.times(n, 2) : n;
}

long long levelArrangements(int rule, int rows, int plots, bool independent, Capped c) {
  switch (std::abs(rule)) {
    case kRandomOrder: {
      long long f = 1;
      for (int k = 2; k <= plots && f < c.cap; ++k) f = c.times(f, k);
      return f;
    }
    case kShifted: return gridArrangements(plots, rows, independent, c);
    default: return 1;
  }
}

}  // namespace

long long distinctPermutations(const PermutationDesign& d, int independentMirroring, long long cap) {
  const Capped c{std::max(cap, 1LL)};
  // A grid without mirror images anywhere in the design stops independent turns for good
  // after the first draw.
  bool independent = independentMirroring == 1;
  for (int k = 0; k < d.nblock; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    if ((std::abs(d.wholeKind[kk]) == kShifted && d.wholeShift[kk] < 0) ||
        (std::abs(d.splitKind[kk]) == kShifted && d.splitShift[kk] < 0))
      independent = false;
  }
  long long total = 1;
  for (int k = 0; k < d.nblock && total < c.cap; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    const int plots = d.splitN[kk];
    const int wholePlots = plots > 0 ? d.blockSize(k) / plots : 0;
    total = c.times(total, levelArrangements(d.wholeKind[kk], d.wholeShift[kk], wholePlots, independent, c));
    const long long split = levelArrangements(d.splitKind[kk], d.splitShift[kk], plots, independent, c);
    // A negative split rule draws once for every whole plot of the block.
    total = c.times(total, d.splitKind[kk] < 0 ? split : c.power(split, wholePlots));
  }
  return total;
}

}  // namespace engine
