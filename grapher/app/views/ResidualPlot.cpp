#include "app/views/ResidualPlot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "graph/document/Diagram.h"
#include "graph/document/GraphDoc.h"
#include "graph/plotbase/Model.h"
#include "graph/plotbase/PlotRequest.h"
#include "graph/services/ShellServices.h"
#include "models/dialogs/ResidPlotDlg.h"
#include "project/document/ProjectDoc.h"

namespace gradplot {
namespace {

constexpr int kCreatedVariablesKind = 6;
constexpr int kImportedVariablesKind = 5;
constexpr int kResidualSmoother = 2;
constexpr int kFirstXYDiagramType = 3;
constexpr const char* kResidualPlotFailure = "Failure while creating the residual plot!";

// The ids of the three variables of one residual plot in one collection.
struct ResidualVariableIds {
  int residuals = -1;
  int fitted = -1;
  int index = -1;
};

struct ResidualColumns {
  std::string residualName;
  std::string fittedName;
  std::vector<float> residuals;
  std::vector<float> fitted;
  std::vector<int> items;  // 1-based item numbers of the cases
};

const char* ModelKindWord(const graph::CModel& model) {
  const char* kind = model.ClassName();
  if (std::strcmp(kind, "CGlmModel") == 0) return "GLM";
  if (std::strcmp(kind, "CGamModel") == 0) return "GAM";
  if (std::strcmp(kind, "CLoessModel") == 0) return "Loess";
  return nullptr;
}

std::optional<ResidualVariableIds> AddResidualVariables(grapher::CVarCollection& collection,
                                                        const ResidualColumns& columns) {
  ResidualVariableIds ids;
  ids.residuals = collection.AddFloatVariable(columns.residuals, columns.residualName);
  ids.fitted = collection.AddFloatVariable(columns.fitted, columns.fittedName);
  ids.index = collection.AddIndexVariable(columns.items, columns.residualName + ".Index");
  if (ids.residuals == -1 || ids.fitted == -1 || ids.index == -1) return std::nullopt;
  return ids;
}

// The residuals and fitted values of the model's cases, in the dialog's residual form; none when
// the model has no fit or its cases do not match its values.
std::optional<ResidualColumns> ResidualColumnsOf(const graph::CModel& model, const models::ResidPlotDlg& dialog,
                                                 int& itemKind) {
  ResidualColumns columns;
  std::vector<float> raw;
  const grapher::CAvailability* cases = nullptr;
  if (!model.GetResiduals(columns.fitted, raw, cases) || !cases) return std::nullopt;
  cases->GetIndices(columns.items, true);
  // Values paired with the wrong items would plot a diagram that looks right and is not.
  if (raw.empty() || raw.size() != columns.items.size() || columns.fitted.size() != raw.size()) return std::nullopt;
  columns.residuals = ResidualsOfType(raw, dialog.residualType);
  columns.residualName = dialog.label + "." + ResidualWord(dialog.residualType);
  columns.fittedName = dialog.label + ".Fitted";
  itemKind = cases->GetKind();
  if (itemKind < 0 || itemKind > 3) return std::nullopt;  // no item type of imported variables
  return columns;
}

// The request of the chosen plot, made from the first diagram's own request (already the
// current one), whose predictors it keeps.
void SetResidualRequest(graph::PlotRequest& r, const models::ResidPlotDlg& dialog, bool twoPredictors, int itemKind,
                        const ResidualColumns& columns, const ResidualVariableIds& ids) {
  // Predictors come from an XY diagram's request; an ordination diagram's axes are not variables
  // it names, so its models' residuals go against the fitted values.
  const bool againstFitted = dialog.plotAgainst == 1 || r.diagramType < kFirstXYDiagramType;
  r.diagramType = std::max(r.diagramType, kFirstXYDiagramType);
  r.itemMask = 0;
  r.xItemKind = itemKind;
  r.isoScaling = false;
  r.fixedAxesRange = false;  // residuals lie nowhere near the range of the diagram they come from
  r.binomialTotalVariable = -1;
  r.binomialTotalKind = 0;
  r.constantBinomialTotal = -1.0f;
  r.supplementWithData = true;
  const int smoother = dialog.addLoess ? kResidualSmoother : 0;
  if (!againstFitted && twoPredictors && !r.responseVariables.empty()) {
    r.responseVariables.resize(1);
    r.responseItemIndices.resize(1);
    r.responseDataSources.resize(1);
    r.responseModels = {0};
    r.verticalTitles.resize(1);
    r.attributeVariable = ids.residuals;
    r.explanatoryOrItemIndex = ids.index;
    r.attributeDataSource = 0;
    r.attributeName = columns.residualName;
    r.modelType = kResidualSmoother;
    return;
  }
  r.attributeVariable = 0;
  r.attributeName.clear();
  r.modelType = 0;
  if (againstFitted) {
    r.xVariable = ids.fitted;
    r.xItemIndex = ids.index;
    r.xDataSource = 0;
    r.horizontalTitle = columns.fittedName;
  }
  r.responseVariables = {ids.residuals};
  r.responseItemIndices = {ids.index};
  r.responseDataSources = {0};
  r.responseModels = {smoother};
  r.verticalTitles = {columns.residualName};
}

const graph::CModel* ChooseResidualModel(const std::vector<const graph::CModel*>& models, ResidualPlotDialogs& dialogs) {
  if (models.empty()) return nullptr;
  if (models.size() == 1) return models.front();
  std::vector<std::string> descriptions;
  for (const graph::CModel* model : models) descriptions.push_back(model->GetDescription());
  const int chosen = dialogs.ChooseModel(descriptions);
  return chosen >= 0 && chosen < static_cast<int>(models.size()) ? models[static_cast<std::size_t>(chosen)] : nullptr;
}

bool FailResidualPlot(graph::GraphDoc& doc) {
  doc.Host().ShowMessage(kResidualPlotFailure);
  return false;
}

}  // namespace

const char* ResidualWord(int residualType) {
  switch (residualType) {
    case 1: return "AbsResids";
    case 2: return "SqrtAbsResids";
    default: return "Residuals";
  }
}

std::vector<float> ResidualsOfType(const std::vector<float>& raw, int residualType) {
  std::vector<float> out(raw);
  for (float& r : out) {
    if (residualType == 1) r = std::fabs(r);
    if (residualType == 2) r = std::sqrt(std::fabs(r));
  }
  return out;
}

std::string DefaultResidualName(const graph::CModel& model) {
  const char* kind = ModelKindWord(model);
  if (!kind || model.ResponseName().empty()) return "Model";
  return std::string(kind) + "(" + model.ResponseName() + ")";
}

bool PlotResiduals(graph::GraphDoc& doc, ResidualPlotDialogs& dialogs) {
  grapher::ProjectDoc* project = doc.GetProjectDoc();
  graph::CDiagram* diagram = doc.GetFirstDiagram();
  if (!project || !diagram) return false;
  std::vector<const graph::CModel*> models;
  diagram->CollectModels(models);
  const graph::CModel* model = ChooseResidualModel(models, dialogs);
  if (!model) return false;
  const bool twoPredictors = model->Second() != nullptr;
  models::ResidPlotDlg dialog(twoPredictors);
  dialog.label = DefaultResidualName(*model);
  if (!dialogs.EditResidualPlot(dialog)) return false;

  graph::PlotRequest request = diagram->Request();
  int itemKind = 0;
  const std::optional<ResidualColumns> columns = ResidualColumnsOf(*model, dialog, itemKind);
  grapher::CVarCollection* created = nullptr;
  if (!columns || !project->GetCollection(kCreatedVariablesKind, created)) return FailResidualPlot(doc);
  const std::optional<ResidualVariableIds> ids = AddResidualVariables(*created, *columns);
  if (!ids) return FailResidualPlot(doc);
  project->SetModified();
  if (dialog.save) {
    grapher::CVarCollection* imported = nullptr;
    if (!project->GetCollection(kImportedVariablesKind, imported)) return FailResidualPlot(doc);
    imported->SetType(grapher::CVarCollection::kImported + (itemKind << 16));
    const std::optional<ResidualVariableIds> copies = AddResidualVariables(*imported, *columns);
    if (!copies) return FailResidualPlot(doc);
    // Fitted values without a registered index could be listed but never plotted or summarised.
    project->GetImportedPairs().Add({copies->residuals, copies->index});
    project->GetImportedPairs().Add({copies->fitted, copies->index});
  }
  SetResidualRequest(request, dialog, twoPredictors, itemKind, *columns, *ids);
  doc.Host().PostProjectRequest(doc, graph::kCreateResidualPlot, 0, request);
  return true;
}

}  // namespace gradplot
