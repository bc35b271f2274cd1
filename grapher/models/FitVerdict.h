#pragma once
// Whether a finished fit of a linear or additive model is a result to draw, and if not, why.
#include <optional>

namespace models {

enum class FitVerdict { Sound, Separated, NotConverged, NegativeDeviance, NegativeNullDeviance, WorseThanNull };

struct FinishedFit {
  bool converged = false;
  double deviance = 0;
  double devianceUnit = 1;             // DevianceUnit of the family and data
  std::optional<double> nullDeviance;  // when the null model was fitted
  // Not converged as the data are separated: the estimates do not exist.
  bool separated = false;
};

// The first fault of a fit: its data are separated; its passes did not converge; its deviance,
// or its null deviance, is below zero by more than rounding in the deviance's unit; or its
// deviance is above the null deviance by more than rounding (a model cannot fit worse than its
// own intercept, whatever its passes said).
FitVerdict JudgeFit(const FinishedFit& fit);

}  // namespace models
