#pragma once
// A fitted response model of two predictors turned into contours: fitted, predicted on the
// square grid, given proposed (and possibly user-edited) levels and traced within the hull of
// the data points.

#include <functional>
#include <optional>
#include <string>

#include "dialogs/WorkProgress.h"
#include "plots/xy/contours/Surface.h"
#include "plots/xy/surfaces/ContourLevels.h"

namespace graph {
class CModel;
}  // namespace graph

namespace graph::plots {

struct SurfaceSettings {
  int resolution = 40;
  bool limitFittedRange = false;
  bool plotExtrapolated = false;
  FlattenInfo smoothing;
  // Binomial models predict proportions: a limited range is then 0 to 1.
  bool binomialFamily = false;
};

// What the user and the diagram contribute; every member may be left empty.
struct SurfaceHooks {
  // Runs the fit and then the prediction and tracing, each of which may take long (beside the
  // program's windows); false when the user cancelled it. Empty: each runs at once.
  std::function<bool(const std::function<void(platform::WorkProgress&)>&)> longWork;
  // After the fit: false when the user does not accept the model.
  std::function<bool(CModel&)> acceptModel;
  // Lets the user change the proposed levels.
  std::function<void(LevelProposal&)> editLevels;
  // The diagram's axis ranges, which the grid then covers.
  std::optional<AxisSpan> horizontalAxis;
  std::optional<AxisSpan> verticalAxis;
};

enum class SurfaceOutcome { Created, FitFailed, NotAccepted, PredictionFailed, NegligibleRange, NoContours, Cancelled };

// The model holds its data (two predictors); the surface receives the contours.
SurfaceOutcome CreateResponseSurface(CModel& model, const SurfaceSettings& settings, const SurfaceHooks& hooks,
                                     ContourSurface& surface);

}  // namespace graph::plots
