#include "input/SpeciesTransformation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Linear between the points around y; beyond the first or the last point the line stays
// at that point's value.
double piecewise(const std::vector<std::array<double, 2>>& points, double y) {
  const auto above = std::find_if(points.begin(), points.end(), [y](const auto& p) { return p[0] > y; });
  if (above == points.begin()) return points.front()[1];
  if (above == points.end()) return points.back()[1];
  const auto& [x1, v1] = *above;
  const auto& [x0, v0] = *(above - 1);
  return v0 + (y - x0) * (v1 - v0) / (x1 - x0);
}

}  // namespace

std::vector<std::array<double, 2>> SpeciesTransformation::table() const {
  if (code == Piecewise) return points;
  return {{0.0, 0.0}, {static_cast<double>(code), 0.0}};
}

double SpeciesTransformation::apply(double y) const {
  switch (code) {
    case Log:
      // As ln(1 + (Ay + B - 1)): ln(y + 1) keeps every digit of values in small units.
      return std::log1p(a * y + (b - 1.0));
    case SquareRoot:
      return std::sqrt(y);
    case Piecewise:
      return piecewise(points, y);
    default:
      return y;
  }
}

bool SpeciesTransformation::zeroSensitive(bool linear) const {
  return linear || (code == Log && b != 1.0) || (code == Piecewise && points.front()[1] != 0.0);
}

}  // namespace engine
