/*
 * Builds the design without restrictions: a single whole plot has nothing to exchange, so all the
 * permuting happens at the split level.
 */
#include "permutation/PermutationDesign.h"

#include <numeric>

namespace engine {

PermutationDesign PermutationDesign::unrestricted(int n) {
  PermutationDesign d;
  d.nblock = 1;
  d.blockEnd = {0, n};
  d.baseOrder.resize(static_cast<std::size_t>(n));
  std::iota(d.baseOrder.begin(), d.baseOrder.end(), 0);
  d.splitN = {n};
  d.wholeKind = {kHeldInPlace};
  d.wholeShift = {0};
  d.splitKind = {kRandomOrder};
  d.splitShift = {0};
  return d;
}

}  // namespace engine
