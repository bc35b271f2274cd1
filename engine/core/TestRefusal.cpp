#include "core/TestRefusal.h"

#include <algorithm>

namespace engine {

bool noResidualVariance(double residual, double total) {
  // Fits and totals are sums of squares good to about 1e-14 of the total: a residual below
  // 1e-12 of it is what rounding leaves of a perfect fit, where data would leave more.
  return !(residual > 1e-12 * std::max(total, 1e-10));
}

}  // namespace engine
