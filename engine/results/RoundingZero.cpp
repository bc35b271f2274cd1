/*
 * Clears values that are mere rounding, and finds the last axis the environmental variables span.
 */
#include "results/RoundingZero.h"

#include <cmath>

namespace engine {

double withoutRounding(double value, double scale) {
  return std::fabs(value) <= kRoundingFraction * scale ? 0.0 : value;
}

int spannedAxes(const VariableSpace& space, int canonical, int termsInSpace, int axis) {
  const bool orthogonalLater = space.ity != 0 && space.iord == 0 && space.jord == 0;
  // With 3 independent variables, 1 term and axis 2 of 2 canonical ones, nothing remains: the
  // result is 2.
  if (!orthogonalLater || axis > canonical || space.independent - termsInSpace - axis > 0) return 4;
  return axis;
}

}  // namespace engine
