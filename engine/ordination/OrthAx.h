#pragma once
// Removes from x its weighted projections on up to three earlier axes, one after another on
// the already reduced x: the coefficients are sums over the first ncoef elements, the
// subtraction runs over the first nsub.
#include <array>
#include <span>

namespace engine {

void orthAx(std::span<double> x, const std::array<std::span<const double>, 3>& axes, std::span<const double> w,
            int ncoef, int nsub, int mode);

}  // namespace engine
