/*
 * Subtracts weighted projections in place, one axis at a time.
 */
#include "ordination/OrthAx.h"

namespace engine {

void orthAx(std::span<double> x, const std::array<std::span<const double>, 3>& axes, std::span<const double> w,
            int ncoef, int nsub, int mode) {
  // A mode of zero or less removes nothing; anything above 2 counts as 3, the size of axes.
  const int count = mode <= 0 ? 0 : (mode == 1 ? 1 : (mode == 2 ? 2 : 3));
  for (int k = 0; k < count; ++k) {
    const std::span<const double> a = axes[static_cast<std::size_t>(k)];
    // c is the full projection coefficient only if the axis has weighted sum of squares 1.
    double c = 0.0;
    for (int i = 0; i < ncoef; ++i) c += w[static_cast<std::size_t>(i)] * x[static_cast<std::size_t>(i)] * a[static_cast<std::size_t>(i)];
    for (int i = 0; i < nsub; ++i) x[static_cast<std::size_t>(i)] -= c * a[static_cast<std::size_t>(i)];
  }
}

}  // namespace engine
