// The response models' option sheets, summaries and report, on models fitted to the example's
// first species along its first two environmental variables, as a species response diagram
// fits them.
#include <memory>
#include <string>
#include <vector>

#include "app/helppages/samples/SampleLists.h"
#include "app/helppages/samples/SampleProject.h"
#include "forms/GamSummaryForm.h"
#include "forms/LoessSummaryForm.h"
#include "forms/ModelForms.h"
#include "forms/SelectionForms.h"
#include "forms/settings/ModelOptionsSheet.h"
#include "graph/document/Diagram.h"
#include "graph/settings/ModelOptions.h"
#include "models/dialogs/ResidPlotDlg.h"
#include "models/gam/GamModel.h"
#include "models/glm/GlmModel.h"
#include "models/loess/LoessModel.h"
#include "project/lists/Availability.h"
#include "project/variables/VarCollection.h"
#include "project/variables/VarFloat.h"

namespace gradplot::helppages {
namespace {

// The diagram holding the data the models are fitted to: the response and two predictors.
struct ModelData {
  graph::CDiagram diagram;
  std::string responseName;
  int response = -1;
  int first = -1;
  int second = -1;
  int count = 0;
  models::StubModelShell shell;
};

// Adds the n-th float variable of one of the project's data tables to the diagram.
int AddVariable(ModelData& data, const grapher::CVarCollection& table, int n, std::string* name = nullptr) {
  int id = 0;
  std::string found;
  table.GetFloatVariableAt(n, id, found);
  const auto& values = static_cast<const grapher::CVarFloat&>(*table.GetVariable(id));
  data.count = values.GetCount();
  if (name) *name = found;
  return data.diagram.AddFloatVariable(values, found);
}

ModelData& ExampleData(SampleProject& samples) {
  auto& data = samples.keep<ModelData>();
  const grapher::ProjectDoc& project = samples.project();
  data.response = AddVariable(data, *project.GetDataCollection(0), 0, &data.responseName);
  data.first = AddVariable(data, *project.GetDataCollection(2), 0);
  data.second = AddVariable(data, *project.GetDataCollection(2), 1);
  return data;
}

grapher::CAvailability Cases(const ModelData& data) { return grapher::CAvailability(0, data.count, 1); }

// The caption the models give their settings: the response's name.
std::string Caption(const ModelData& data) { return data.responseName + " Settings"; }

models::CGlmModel& FittedGlm(SampleProject& samples, ModelData& data) {
  auto& model = samples.keep<models::CGlmModel>(data.shell);
  model.Options().family = graph::kFamilyPoisson;
  model.Options().degree = 2;
  model.SetData(data.diagram, data.response, data.first, -1, Cases(data), nullptr, nullptr);
  model.Fit();
  return model;
}

models::CGamModel& FittedGam(SampleProject& samples, ModelData& data) {
  auto& model = samples.keep<models::CGamModel>(data.shell);
  model.Options().family = graph::kFamilyPoisson;
  model.SetData(data.diagram, data.response, data.first, -1, Cases(data), nullptr, nullptr);
  model.Fit();
  return model;
}

models::CLoessModel& FittedLoess(SampleProject& samples, ModelData& data) {
  auto& model = samples.keep<models::CLoessModel>(data.shell);
  model.SetData(data.diagram, data.response, data.first, data.second, Cases(data), nullptr, nullptr);
  model.Fit();
  return model;
}

}  // namespace

std::vector<DialogSample> ModelSamples(SampleProject& samples) {
  const bool& showTips = samples.options.showTips;
  return {
      {166,
       [&] {
         ModelData& data = ExampleData(samples);
         return std::make_unique<GlmOptionsSheet>(FittedGlm(samples, data).Options(), Caption(data), samples.messages,
                                                  showTips);
       }},
      {170,
       [&] {
         ModelData& data = ExampleData(samples);
         return std::make_unique<GlmSummaryForm>(FittedGlm(samples, data), samples.messages, showTips);
       }},
      {222,
       [&] {
         ModelData& data = ExampleData(samples);
         return std::make_unique<GamOptionsSheet>(FittedGam(samples, data).Options(), Caption(data), samples.messages,
                                                  showTips);
       }},
      {223,
       [&] {
         ModelData& data = ExampleData(samples);
         return std::make_unique<GamSummaryForm>(FittedGam(samples, data), samples.messages, showTips);
       }},
      {155,
       [&] {
         ModelData& data = ExampleData(samples);
         // The sheet edits a copy of a loess model's options.
         auto& options = samples.keep<graph::LoessOptions>(FittedLoess(samples, data).Options());
         return std::make_unique<LoessOptionsSheet>(options, Caption(data), samples.messages, showTips);
       }},
      {174,
       [&] {
         ModelData& data = ExampleData(samples);
         return std::make_unique<LoessSummaryForm>(FittedLoess(samples, data), samples.messages, showTips);
       }},
      {246,
       [&] {
         // A GLM with stepwise selection reports its steps once fitted.
         ModelData& data = ExampleData(samples);
         data.shell.showModelSummary = true;
         auto& model = samples.keep<models::CGlmModel>(data.shell);
         model.Options().degree = 2;
         model.Options().selection = true;
         model.SetData(data.diagram, data.response, data.first, data.second, Cases(data), nullptr, nullptr);
         model.Fit();
         return std::make_unique<ReportForm>(data.shell.reports.at(0));
       }},
      {189,
       [&] {
         // A residual plot of a diagram with two fitted models asks which one.
         ModelData& data = ExampleData(samples);
         return std::make_unique<ModelSelectForm>(std::vector<std::string>{
             FittedGlm(samples, data).GetDescription(), FittedLoess(samples, data).GetDescription()});
       }},
      {190,
       [&] {
         auto& model = samples.keep<models::ResidPlotDlg>(false);
         return std::make_unique<ResidPlotForm>(model, samples.messages);
       }},
  };
}

}  // namespace gradplot::helppages
