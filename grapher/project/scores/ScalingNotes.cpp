/*
 * Builds log lines that state the factors by which scores were drawn. Both notes end in kUnscaled,
 * which also supplies the line break.
 */
#include "project/scores/ScalingNotes.h"

#include "project/numeric/FormatText.h"

namespace grapher {

namespace {

constexpr const char* kUnscaled = "; the SOL file holds them unscaled\r\n";

}  // namespace

std::string OptimalScalingNote(const std::string& kind, bool fourthRoot, int axisA, float factorA, int axisB,
                               float factorB) {
  // Axes 0 and 1 with factors 0.5 and 0.25 read "axis 1 x 0.5, axis 2 x 0.25"; factors keep four
  // significant digits.
  return kind + " scores are drawn times the " + (fourthRoot ? "fourth" : "square") + " root of each axis's eigenvalue (" +
         Format("axis %i x %.4g, axis %i x %.4g", axisA + 1, factorA, axisB + 1, factorB) + "), the scaling that suits them alone (\"Rescale sample or species scores to optimality\")" + kUnscaled;
}

std::string CommonScaleNote(const std::string& kind, float factor) {
  return kind + " scores are drawn times " + Format("%.4g", factor) + ", to share the diagram with its other scores" +
         kUnscaled;
}

}  // namespace grapher
