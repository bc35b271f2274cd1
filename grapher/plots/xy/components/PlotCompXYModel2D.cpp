/*
 * Fits a regression model of one response on the horizontal values and keeps it with its predicted
 * curve. Setup lets the base class copy the request into the component, gathers the included
 * points, fits the model beside the windows and hands it to SetFittedModel, which predicts the
 * curve and stores model, type, curve and ranges together. CreateObjects draws the stored curve
 * and does not fit again, so a loaded component can be drawn from what Serialize restored.
 */
#include "plots/xy/components/PlotCompXYModel2D.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "plots/xy/components/ResponseModel.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "plots/xy/items/LineLabel.h"
#include "plots/xy/items/PlacedBoxes.h"
#include "project/document/ProjectDoc.h"
#include "project/numeric/VectorStats.h"
#include "project/numeric/ValueScale.h"

namespace graph::plots {

CPlotCompXYModel2D::CPlotCompXYModel2D(const PlotHost& host) : PlotComponentXY(host) { displayCode = 8; }

void CPlotCompXYModel2D::Serialize(Archive& ar) {
  PlotComponentXY::Serialize(ar);
  ar.Io(totalsVariable);
  ar.IoBounded(modelType_, kLoess, kGam);
  if (ar.IsStoring()) {
    ar.WriteObject(model_.get());
  } else {
    model_ = ar.ReadOwned<CModel>();
    if (!model_) throw ArchiveError("response curve without its model");
  }
  curve_.Serialize(ar);
}

bool CPlotCompXYModel2D::Setup(CPlotContentsXY& contents, const std::string& kindText, const std::string& title,
                               int response) {
  // The base setup has to run first: it fills the titles, the item masks and the copied variables
  // that GatherData and the model cases read below.
  if (!PlotComponentXY::Setup(contents, kindText, title, response)) return false;
  grapher::ProjectDoc* project = Project();
  const PlotRequest& request = diagram_->Request();
  // A response without an entry of its own gets type 0, which lies outside the 2 to 4 that
  // SetFittedModel accepts.
  const int type = response < static_cast<int>(request.responseModels.size())
                       ? request.responseModels[static_cast<std::size_t>(response)]
                       : 0;
  // The index is within range here because the base setup has refused a response outside
  // responseVariables.
  responseVariable = request.responseVariables[static_cast<std::size_t>(response)];
  if (ModelTitleSuffix(type).empty()) return false;
  name += ModelTitleSuffix(type);
  std::unique_ptr<CModel> model = NewResponseModel(Host(), type, *diagram_, name);
  if (!model) return false;

  PlotData data;
  GatherData(data, false);
  // With fewer than two points there is no spread to fit, and minmax_element below would have
  // nothing to point at in an empty vector.
  if (data.x.size() < 2) return false;
  const auto [xmin, xmax] = std::minmax_element(data.x.begin(), data.x.end());
  // The tolerance is taken from the larger magnitude of the two extremes, so values that differ by
  // no more than it count as equal and are refused before a model is fitted.
  if (std::fabs(*xmax - *xmin) <= grapher::SameValueTolerance(std::fmax(std::fabs(*xmin), std::fabs(*xmax)))) {
    Host().ShowMessage(kHorizontalAllEqual);
    return false;
  }
  // Filled field by field: GCC 12 at -O3 takes the empty second predictor's name for unset
  // when the whole record is brace-initialised.
  ModelCases cases;
  cases.response = {verticalTitle, &data.y};
  cases.first = {horizontalTitle, &data.x};
  cases.included = GetEffectiveAvailability();
  cases.itemKind = itemKind;
  if (!SetModelCases(Host(), *model, *diagram_, *project, cases, totalsVariable)) return false;
  // Fitted beside the windows: the model holds its own copy of the cases.
  bool fitted = false;
  // Two outcomes are tested: whether the work ran to its end, and whether Fit succeeded, which the
  // lambda passes out through the captured flag.
  if (!Host().RunBesideWindows([&](platform::WorkProgress& progress) {
        progress.report("Fitting the model of " + model->ResponseName(), 0.0);
        fitted = model->Fit();
      }) ||
      !fitted)
    return false;
  const DiagramSettings& settings = contents.Settings();
  if (settings.showModelSummary) {
    if (!model->ShowSummary()) return false;
    int distinct = 0;
    float low = 0, high = 0;
    // The question is reached only when the summary is shown. Yes means cancel, so it makes Setup
    // fail, while No goes on with a predictor of two values.
    if (grapher::CountDistinctValues(model->First(), distinct, low, high) && distinct == 2 &&
        Host().Questions().AskYesNo(kTwoDistinctValues, 655))
      return false;
  }
  return SetFittedModel(std::move(model), type, data.x, data.y,
                        CurveSettings{settings.plotResolution, settings.limitFittedRange, settings.plotExtrapolated});
}

bool CPlotCompXYModel2D::SetFittedModel(std::unique_ptr<CModel> model, int type, const std::vector<float>& x,
                                        const std::vector<float>& y, const CurveSettings& settings) {
  if (!model || type < kLoess || type > kGam) return false;
  RespCurve curve;
  CurveRanges fitted;
  // The prediction goes into locals, so a model that cannot predict leaves the stored model, type,
  // curve and ranges as they were.
  if (!PredictResponseCurve(*model, x, y, settings, curve, fitted)) return false;
  model_ = std::move(model);
  modelType_ = type;
  curve_ = std::move(curve);
  // The axes follow the fitted ranges that the prediction returned, not the raw x and y passed in.
  ranges.horizontal.Compute(fitted.x);
  ranges.vertical.Compute(fitted.y);
  return true;
}

bool CPlotCompXYModel2D::GetXYData(std::vector<float>& x, std::vector<float>& y) const {
  return curve_.GetPoints(x, y);
}

bool CPlotCompXYModel2D::CreateObjects(PlotContents& contents, CDiagrComposite& root) {
  const auto* xy = dynamic_cast<const CPlotContentsXY*>(&contents);
  // Contents of another type make the cast null and count as a single response, which also rules
  // out the legend below.
  const bool multiple = xy && xy->multipleResponses;
  const grapher::ProjectDoc* project = contents.Project();
  const bool legendWanted = project && project->GetInfo().settings.insertLegend && multiple;
  GraphDoc* document = Diagram() ? Diagram()->GetDocument() : nullptr;
  // The symbols and labels drawn before, which this curve's label keeps clear of.
  const std::vector<WorldRect> placed = PlacedBoxes(root, true);
  std::vector<std::string> unplaced;
  const XYDrawing drawing{contents.GetScaling(),       contents.GetEnclosingRectangle(false, false), Diagram(),
                          &contents.DefaultAttributes(), document ? &document->IdsMap() : nullptr,
                          legendWanted ? &contents.legend : nullptr, &placed, &unplaced};
  auto composite = std::make_unique<CDiagrComposite>(name, 0x600);
  curve_.CreateObjects(drawing, *composite, &verticalTitle, multiple, itemKind, responseVariable);
  LogUnplacedLabels(Host().ProjectLog(), unplaced);
  root.Add(std::move(composite));
  return true;
}

// The stored form leaves out the response and the curve's band, which a copy keeps.
std::unique_ptr<PlotComponent> CPlotCompXYModel2D::Clone() const {
  auto copy = PlotComponent::Clone();
  if (auto* curve = dynamic_cast<CPlotCompXYModel2D*>(copy.get())) {
    // The member starts at -1 and Serialize does not write it, so it has to be carried over by
    // hand.
    curve->responseVariable = responseVariable;
    curve->curve_ = curve_;
  }
  return copy;
}

}  // namespace graph::plots
