/*
 * Makes the loess, GLM or GAM model of a response from its type code and feeds it the plotted
 * values. NewResponseModel builds the model and settles its options; SetModelCases then hands it
 * columns that stay in the diagram just as long as the setup needs them. Control stops at the
 * first refusal: of the options, of the values or of the binomial totals.
 */
#include "plots/xy/components/ResponseModel.h"

#include "graph/document/Diagram.h"
#include "graph/settings/GlobalSettings.h"
#include "models/gam/GamModel.h"
#include "models/glm/GlmModel.h"
#include "models/loess/LoessModel.h"
#include "plots/xy/components/BinomialTotals.h"
#include "project/variables/VarFloat.h"

namespace graph::plots {

std::string ModelTitleSuffix(int type) {
  switch (type) {
    case 2: return ": loess";
    case 3: return ": GLM";
    case 4: return ": GAM";
    default: return {};
  }
}

std::unique_ptr<CModel> MakeResponseModel(int type, models::ModelShell& shell) {
  switch (type) {
    case 2: return std::make_unique<models::CLoessModel>(shell);
    case 3: return std::make_unique<models::CGlmModel>(shell);
    case 4: return std::make_unique<models::CGamModel>(shell);
    default: return nullptr;
  }
}

std::unique_ptr<CModel> NewResponseModel(const PlotHost& host, int type, CDiagram& diagram, const std::string& title) {
  std::unique_ptr<CModel> model = MakeResponseModel(type, host.Models());
  if (!model) return nullptr;
  // The result of this first call is ignored; cancelling ends the function only in the second
  // call, made when approval is wanted.
  model->EditSettings(&diagram, false, std::string());
  const DiagramSettings* settings = diagram.Settings();
  const bool approve = (settings ? *settings : host.Settings()).approveModelSettings;
  if (approve && !model->EditSettings(&diagram, true, title)) return nullptr;
  return model;
}

bool SetModelCases(const PlotHost& host, CModel& model, CDiagram& diagram, grapher::ProjectDoc& project,
                   const ModelCases& cases, int& totals) {
  const auto add = [&diagram](const ModelColumn& column) {
    // A column without values adds nothing and yields -1, which SetData then gets as its variable
    // id.
    if (!column.values) return -1;
    grapher::CVarFloat variable(column.name, 0);
    variable.SetValues(*column.values);
    return diagram.AddFloatVariable(variable, column.name);
  };
  const int response = add(cases.response), first = add(cases.first), second = add(cases.second);
  bool ready = model.SetData(diagram, response, first, second, cases.included, nullptr, nullptr);
  totals = -1;
  if (ready) {
    const std::optional<int> binomial =
        SetupBinomialTotals(host, model, diagram, project, cases.included, cases.itemKind, kXYTotalsCancelled);
    ready = binomial.has_value();
    if (binomial) totals = *binomial;
  }
  // The temporary columns go after a refusal too. The totals variable is not among them, so its id
  // in totals is still meant for use by the caller.
  for (int id : {response, first, second})
    if (id != -1) diagram.RemoveVariable(id);
  return ready;
}

}  // namespace graph::plots
