#include "models/FitVerdict.h"

#include "project/numeric/ValueScale.h"

namespace models {

FitVerdict JudgeFit(const FinishedFit& fit) {
  if (fit.separated) return FitVerdict::Separated;
  if (!fit.converged) return FitVerdict::NotConverged;
  // Rounding may leave a deviance a little off, judged in its own unit: below zero, or above a
  // null deviance near zero.
  const double rounding = 1e-7 * fit.devianceUnit;
  if (fit.deviance < -rounding) return FitVerdict::NegativeDeviance;
  if (!fit.nullDeviance) return FitVerdict::Sound;
  const double null = *fit.nullDeviance;
  if (null < -rounding) return FitVerdict::NegativeNullDeviance;
  if (fit.deviance > null + grapher::SameValueTolerance(null) + rounding) return FitVerdict::WorseThanNull;
  return FitVerdict::Sound;
}

}  // namespace models
