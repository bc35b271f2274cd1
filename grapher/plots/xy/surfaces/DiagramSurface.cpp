/*
 * Connects a diagram to the surface fit: global settings become the fit's settings, and the host's
 * windows become its hooks. A hook is filled when the settings ask for its step, and an empty one
 * skips that step. The fit then calls the hooks in its own order, and its outcome is reduced to a
 * surface or null.
 */
#include "plots/xy/surfaces/DiagramSurface.h"

#include "graph/plotbase/Model.h"
#include "graph/plotbase/PlotContents.h"
#include "graph/settings/GlobalSettings.h"
#include "graph/settings/ModelOptions.h"
#include "models/dialogs/ContourLevelsDlg.h"
#include "models/glm/GlmOrGamModel.h"
#include "plots/PlotDialogs.h"
#include "plots/xy/surfaces/SurfaceFit.h"
#include "project/numeric/VectorStats.h"

namespace graph::plots {

namespace {

// False as well when the model cannot hand over its data, so the question is then not asked. The
// low and high that the counting fills in are not used.
bool BothPredictorsTwoValued(CModel& model) {
  const std::vector<float>*first = nullptr, *second = nullptr, *response = nullptr;
  int a = 0, b = 0;
  float low = 0, high = 0;
  return model.GetFitData(first, second, response) && first && second &&
         grapher::CountDistinctValues(*first, a, low, high) && a == 2 &&
         grapher::CountDistinctValues(*second, b, low, high) && b == 2;
}

}  // namespace

std::unique_ptr<ContourSurface> FitDiagramSurface(const PlotHost& host, CModel& model, const PlotContents& contents,
                                            const FlattenInfo& smoothing, bool askTwoValuedPredictors) {
  const DiagramSettings& global = contents.Settings();
  // The family is known for GLM and GAM models; for another model the cast gives null and the
  // binomial flag stays false.
  const auto* glmOrGam = dynamic_cast<const models::CGlmOrGamModel*>(&model);
  const SurfaceSettings settings{global.plotResolution, global.limitFittedRange, global.plotExtrapolated, smoothing,
                                 glmOrGam && glmOrGam->CommonOptions().family == kFamilyBinomial};
  SurfaceHooks hooks;
  // The hooks hold the host by reference, which is sound because they live no longer than this
  // call.
  hooks.longWork = [&host](const std::function<void(platform::WorkProgress&)>& work) {
    return host.RunBesideWindows(work);
  };
  if (global.showModelSummary)
    hooks.acceptModel = [&host, askTwoValuedPredictors](CModel& fitted) {
      if (!fitted.ShowSummary()) return false;
      // The question offers to cancel, so a yes must come back as "not accepted".
      if (askTwoValuedPredictors && BothPredictorsTwoValued(fitted))
        return !host.Questions().AskYesNo(kTwoDistinctEach, 657);
      return true;
    };
  if (global.approveContourLevels)
    hooks.editLevels = [&host](LevelProposal& proposal) {
      models::ContourLevelsDlg dialog(proposal.levels, proposal.low, proposal.high);
      // A host without dialogs leaves the proposal unapproved and the fit goes on with it.
      if (PlotDialogs* dialogs = host.Dialogs()) dialogs->ApproveContourLevels(dialog);
    };
  float low = 0, high = 0;
  // An axis without a range leaves its hook empty, and the grid then takes the predictor's own
  // nice range.
  if (contents.GetHorAxisRange(low, high)) hooks.horizontalAxis = AxisSpan{low, high};
  if (contents.GetVerAxisRange(low, high)) hooks.verticalAxis = AxisSpan{low, high};
  auto surface = std::make_unique<ContourSurface>();
  const SurfaceOutcome outcome = CreateResponseSurface(model, settings, hooks, *surface);
  // Among the outcomes without a surface, this one is reported here; the others return null
  // without a message from this function.
  if (outcome == SurfaceOutcome::NegligibleRange) host.ShowMessage(kNegligibleSurfaceRange);
  if (outcome != SurfaceOutcome::Created) return nullptr;
  return surface;
}

}  // namespace graph::plots
