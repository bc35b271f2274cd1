/*
 * Runs the whole way from a model with data to traced contours: hull and fit, the user's
 * acceptance, grid and prediction, levels, then tracing. A step that fails ends the run with its
 * own outcome, so later steps can rely on the earlier ones. Fit and prediction go through runLong,
 * while the questions to the user are asked between these two stretches and after them.
 */
#include "plots/xy/surfaces/SurfaceFit.h"

#include <algorithm>
#include <memory>

#include "graph/envelopes/EnclosingHull.h"
#include "graph/plotbase/Model.h"
#include "plots/xy/surfaces/SurfaceGridSetup.h"

namespace graph::plots {

namespace {

// The hull of the data points; none when they cannot carry one (then no line counts as outside).
std::unique_ptr<EnclosingHull> DataHull(std::vector<float> x1, const std::vector<float>& x2) {
  // x1 is a copy because this may lower one of its values; the model's own data stay as they were.
  SeparatePredictors(x1, x2);
  if (!CanBuildHull(x1, x2)) return nullptr;
  try {
    return std::make_unique<EnclosingHull>(x1, x2);
  } catch (const HullError&) {
    return nullptr;
  }
}

AxisSpan Span(const std::vector<float>& v) {
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  return {*lo, *hi};
}

}  // namespace

SurfaceOutcome CreateResponseSurface(CModel& model, const SurfaceSettings& settings, const SurfaceHooks& hooks,
                                     ContourSurface& surface) {
  const std::vector<float>*first = nullptr, *second = nullptr, *response = nullptr;
  if (!model.GetFitData(first, second, response) || !first || !second || !response || first->empty() ||
      response->empty())
    return SurfaceOutcome::FitFailed;
  // The result tells whether the work ran to its end, not whether it succeeded. Success travels
  // through the captured flags fitted and predicted, which keeps a cancelled run apart from a
  // failed one.
  const auto runLong = [&hooks](const std::function<void(platform::WorkProgress&)>& work) {
    if (hooks.longWork) return hooks.longWork(work);
    platform::WorkProgress none;
    work(none);
    return true;
  };
  // The fit and the grid's prediction and contours may each take long; the questions between
  // them are the window's.
  std::unique_ptr<EnclosingHull> hull;
  bool fitted = false;
  if (!runLong([&](platform::WorkProgress& progress) {
        progress.report("Fitting the model of " + model.ResponseName(), 0.0);
        hull = DataHull(*first, *second);
        fitted = model.Fit();
      }))
    return SurfaceOutcome::Cancelled;
  if (!fitted) return SurfaceOutcome::FitFailed;
  if (hooks.acceptModel && !hooks.acceptModel(model)) return SurfaceOutcome::NotAccepted;

  const AxisSpan a = Span(*first), b = Span(*second);
  const AxisSpan s1 = SurfaceSpan(a.low, a.high, hooks.horizontalAxis);
  const AxisSpan s2 = SurfaceSpan(b.low, b.high, hooks.verticalAxis);
  SurfaceGrid grid;
  std::vector<float> x1, x2, z;
  if (!SurfaceNodes(s1, s2, settings.resolution, grid, x1, x2)) return SurfaceOutcome::PredictionFailed;
  bool predicted = false;
  if (!runLong([&](platform::WorkProgress& progress) {
        progress.report("Predicting the surface of " + model.ResponseName(), 0.0);
        // The contours need one value per node, so a prediction of another length counts as
        // failed.
        predicted = model.Predict(z, x1, &x2) && z.size() == x1.size();
      }))
    return SurfaceOutcome::Cancelled;
  if (!predicted) return SurfaceOutcome::PredictionFailed;

  std::optional<AxisSpan> admissible;
  // Outside the binomial family the limits are the smallest and largest observed response.
  if (settings.limitFittedRange) admissible = settings.binomialFamily ? AxisSpan{0, 1} : Span(*response);
  auto levels = ProposeContourLevels(z, admissible);
  if (!levels) return SurfaceOutcome::NegligibleRange;
  if (hooks.editLevels) hooks.editLevels(*levels);

  // The threshold is a share of the grid's area: spans of 10 and 20 give 0.08. At a resolution of
  // 40 that is about three fifths of one grid cell.
  const float smallestIsle = 0.0004f * (s2.high - s2.low) * (s1.high - s1.low);
  // The hull may be null here, when the points could not carry one.
  if (!surface.Create(grid, levels->levels, z, settings.smoothing, smallestIsle, settings.plotExtrapolated, hull.get()))
    return SurfaceOutcome::NoContours;
  return SurfaceOutcome::Created;
}

}  // namespace graph::plots
