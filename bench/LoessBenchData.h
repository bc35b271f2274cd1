#pragma once
// The data the loess benchmark fits: 5,000 cases over two predictors spread across a square,
// a response smooth in both with deterministic scatter and an outlier every 50th case, and
// the 100 x 100 grid a contour plot of the surface asks for.

#include <cmath>
#include <vector>

namespace loessbench {

constexpr long kCases = 5000;
constexpr long kGridSide = 100;

// A deterministic value in [0, 1) for case i of stream k.
inline double Scatter(long i, int k) {
  const double v = std::sin(static_cast<double>(i) * 12.9898 + k * 78.233) * 43758.5453;
  return v - std::floor(v);
}

struct Data {
  Data() : x(kCases), z(kCases), y(kCases) {
    for (long i = 0; i < kCases; ++i) {
      const auto k = static_cast<std::size_t>(i);
      x[k] = 10 * Scatter(i, 1);
      z[k] = 10 * Scatter(i, 2);
      y[k] = std::sin(x[k]) + 0.3 * z[k] + 0.5 * (Scatter(i, 3) - 0.5) + (i % 50 == 7 ? 3 : 0);
    }
    for (long a = 0; a < kGridSide; ++a)
      for (long b = 0; b < kGridSide; ++b) {
        gridX.push_back(10 * static_cast<double>(a) / (kGridSide - 1));
        gridZ.push_back(10 * static_cast<double>(b) / (kGridSide - 1));
      }
  }
  // The predictors column after column, as the library takes them.
  std::vector<double> Predictors(long p) const {
    std::vector<double> v = x;
    if (p == 2) v.insert(v.end(), z.begin(), z.end());
    return v;
  }
  // The grid points, column after column.
  std::vector<double> Grid() const {
    std::vector<double> v = gridX;
    v.insert(v.end(), gridZ.begin(), gridZ.end());
    return v;
  }
  std::vector<double> x, z, y, gridX, gridZ;
};

}  // namespace loessbench
