#pragma once
// The tolerances shared by the iteratively reweighted least squares of the linear models and the
// local scoring of the additive models, so that both stop alike.

#include <algorithm>
#include <cmath>
#include <limits>

#include "graph/settings/ModelOptions.h"

namespace models {

// A fit has converged when its deviance changes by at most this fraction from one pass to the
// next: |(old - new) / (old + kDevianceChangeOffset)| <= kDevianceChangeTolerance. The summaries
// show six significant digits; a pass that changes the deviance by this little leaves the
// estimates about 1e-9 of their size from the converged ones (a tolerance of 1e-4 left them up
// to 1e-3 off near separation), and costs at most one pass more than 1e-8.
constexpr double kDevianceChangeTolerance = 1e-10;
// Keeps the relative change finite when the old deviance is 0; in the deviance's own unit
// (DevianceUnit), so that a fit stops alike in any units of the response.
constexpr double kDevianceChangeOffset = 1e-4;
// Passes after which a fit stops without converging, which its model reports. Fits with finite
// estimates were seen to settle within 25 passes, near separation too, nearly all within 20;
// separated data, whose estimates grow without end, never settle and are refused here. The normal family's linear
// model never gets near it: its fit is its first least-squares pass.
constexpr int kMaxPasses = 25;
// The cap of the gamma family's log link, whose passes close in by a constant share each (see
// kRemainingChangeTolerance): at 0.7 a pass, about the slowest that R's glm settles within its
// own 25 passes at its default tolerance, the estimates settle in some 70 passes.
constexpr int kMaxLinearPasses = 100;
inline int MaxPasses(int familyCode) { return familyCode == graph::kFamilyGammaLog ? kMaxLinearPasses : kMaxPasses; }
// The smallest binomial or Poisson mean or mean-variance product the families divide by or take
// the logarithm of; smaller ones are replaced by it. Proportions and counts have no units; gamma
// means, which have, are replaced only when they are not positive.
constexpr double kSmallestPositive = 1e-15;

// The convergence test of one pass; offset is kDevianceChangeOffset in the deviance's unit.
inline bool DevianceSettled(double before, double after, double offset) {
  const double change = (before - after) / (before + offset);
  return change <= kDevianceChangeTolerance && change >= -kDevianceChangeTolerance;
}

// Fisher scoring is Newton's method for a family's canonical link, where the distance to the
// estimates squares with each pass and a settled deviance leaves them some 1e-9 off. The gamma
// family's log link is not canonical: its passes close in by a constant share each, and a
// deviance that changes by 1e-10 leaves the estimates some 1e-6 off. Its fits settle only when,
// besides, the estimates have settled. The additive model's local scoring takes them as settled
// when the linear predictors moved by at most this share of their size (at least 1), as root
// mean squares under the working weights of the pass (rows of weight 0 are predictions).
constexpr double kLinearPredictorTolerance = 1e-9;
// The linear model's passes measure the share r by which each closes in (each move r of the
// one before), so that r / (1 - r) of the last move is still to go: they settle when that
// distance, at the case whose linear predictor moved most, is at most this. Under the log link
// the linear predictor has no units, and 1e-10 of it is far below the six digits a summary
// shows of a coefficient.
constexpr double kRemainingChangeTolerance = 1e-10;

inline bool NeedsSettledPredictors(int familyCode) { return familyCode == graph::kFamilyGammaLog; }

// Whether a pass that moved the linear predictors by at most `change`, after one that moved them
// by at most `previous`, leaves them within kRemainingChangeTolerance of where the passes go.
inline bool RemainingChangeSettled(double change, double previous) {
  if (change == 0) return true;
  const double rate = change / previous;  // 0 after a pass whose move is unknown (infinite)
  return rate > 0 && rate < 1 && change * rate / (1 - rate) <= kRemainingChangeTolerance;
}

inline bool PredictorsSettled(const double* before, const double* after, const double* w, int n) {
  double change = 0, size = 0, weight = 0;
  for (int i = 0; i < n; ++i) {
    change += w[i] * (after[i] - before[i]) * (after[i] - before[i]);
    size += w[i] * after[i] * after[i];
    weight += w[i];
  }
  return std::sqrt(change) <= kLinearPredictorTolerance * std::max(std::sqrt(size), std::sqrt(weight));
}

// Binomial and Poisson means can reach their bounds (probabilities 0 or 1, counts 0), where a
// case weighs nothing in the fit and its deviance is all but 0. Where the data are separated
// (quasi-completely too) the estimates then grow without end while the deviance settles, so
// these fits settle only when, besides, no case of prior weight moved its linear predictor by
// more than this (on the link's own scale, which has no units); separated data move some by
// about 1 a pass for ever. A fit with finite estimates meets it within a pass of its deviance.
constexpr double kBoundedStepTolerance = 1e-4;
// A mean this close to its bound counts as at it, for naming why a fit did not settle.
constexpr double kAtBound = 1e-8;

// A fitted probability within this of 0 or 1, or a fitted count below it, is numerically at its
// bound: the case weighs nothing in the fit. The estimates may exist all the same, but they say
// nothing of where that case's mean lies, so such a fit says so (the threshold of R's glm).
constexpr double kNumericallyAtBound = 10 * std::numeric_limits<double>::epsilon();

inline bool HasBoundedMeans(int familyCode) {
  return familyCode == graph::kFamilyBinomial || familyCode == graph::kFamilyPoisson;
}

}  // namespace models
