#pragma once
// When a permutation test has nothing to test against: no residual degrees of freedom, no
// residual variance, a candidate with nothing of its own, or a design that permutes nothing. Such a test shows no F-ratio
// and no P-value, only why it cannot be done; the run goes on.
#include <string>

#include "EngineCallbacks.h"

namespace engine {

// The library's caller hears the same codes.
enum class Untestable {
  No = 0,
  NoResidualDegrees = ENGINE_UNTESTABLE_NO_RESIDUAL_DEGREES,
  NoResidualVariance = ENGINE_UNTESTABLE_NO_RESIDUAL_VARIANCE,
  Collinear = ENGINE_UNTESTABLE_COLLINEAR,
  NothingPermuted = ENGINE_UNTESTABLE_NOTHING_PERMUTED
};

// The residual variance is nothing but rounding when it is this small a share of the total.
bool noResidualVariance(double residual, double total);

// "no residual degrees of freedom", ...: the reason as the screen and the print file give it.
inline std::string untestableReason(Untestable why) { return engineUntestableReason(static_cast<int>(why)); }

}  // namespace engine
