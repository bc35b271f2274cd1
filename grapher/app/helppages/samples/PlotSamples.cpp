// Setting up the project's diagrams, and the questions plots ask while the example's diagrams
// are made, each as the program opens it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/helppages/samples/SampleLists.h"
#include "app/helppages/samples/SampleProject.h"
#include "commands/AttrPlotOptionsDlg.h"
#include "commands/SimpleSetupDlg.h"
#include "commands/SpecRespDlg.h"
#include "commands/TBiplotOptionsDlg.h"
#include "commands/XYDiagramDlg.h"
#include "forms/BinomialTotalForm.h"
#include "forms/ContourLevelsForm.h"
#include "forms/LinkForms.h"
#include "forms/ModelForms.h"
#include "forms/PlotForms.h"
#include "forms/PlotSetupForms.h"
#include "forms/PromptForms.h"
#include "forms/XYDiagramForm.h"
#include "graph/document/Diagram.h"
#include "graph/plotbase/PlotRequest.h"
#include "models/dialogs/BinomialTotalDlg.h"
#include "models/dialogs/ContourLevelsDlg.h"
#include "models/dialogs/RescalingDlg.h"
#include "plots/AxesRangeDlg.h"
#include "plots/LblAndTransDlg.h"
#include "plots/xy/contents/XYExtent.h"
#include "project/imports/SolInfo.h"
#include "project/links/ReEstablishDlg.h"
#include "project/prompts/EditFloatDlg.h"
#include "project/scores/ScoresBag.h"
#include "project/scores/ScoresRange.h"
#include "project/variables/VarCollection.h"
#include "project/variables/VarFloat.h"

namespace gradplot::helppages {
namespace {

// The first two axes' scores of one kind of the project's items.
grapher::ScoresRangePair& AxesScores(SampleProject& data, int section) {
  // The pair is kept in data because callers go on using it by reference after this returns. Each
  // call keeps a new pair, so two sections never share one.
  auto& pair = data.keep<grapher::ScoresRangePair>();
  const grapher::ProjectDoc& project = data.project();
  // Holds the variable ids of the axes for this kind of item. The section index is not checked,
  // while at() below throws std::out_of_range if the wanted axis is missing, so the solution needs
  // at least two axes here.
  const std::vector<int>& axes = project.GetSolInfo().variablesPerItem[static_cast<std::size_t>(section)];
  // The static_cast is unchecked and relies on the axis ids naming float variables.
  auto values = [&](std::size_t axis) {
    return static_cast<const grapher::CVarFloat&>(*project.GetSolution().GetVariable(axes.at(axis))).Values();
  };
  pair.horizontal.Compute(values(0));
  pair.vertical.Compute(values(1));
  return pair;
}

// The request of a t-value biplot of the species and the environmental variables, as the
// command makes it from the project's settings.
graph::PlotRequest& TValueBiplotRequest(SampleProject& data) {
  const grapher::CProjectSettings& settings = data.project().GetInfo().settings;
  auto& request = data.keep<graph::PlotRequest>();
  request.diagramType = 0;
  // Two label settings of two bits each are packed into bits 8 to 11: species in 8 and 9,
  // environmental variables in 10 and 11. The masks keep a larger setting from spilling into its
  // neighbour. With envLabels 1 and speciesLabels 2 the inner value is 1 << 2 | 2 = 6, and the
  // item mask is 6 << 8 = 0x600.
  request.itemMask = (static_cast<std::uint32_t>(settings.envLabels & 3) << 2 |
                      static_cast<std::uint32_t>(settings.speciesLabels & 3))
                     << 8;
  request.sourceProject = &data.project();
  request.explanatoryAsSymbols = true;
  return request;
}

}  // namespace

std::vector<DialogSample> PlotSamples(SampleProject& data) {
  // Both locals have to be references. The lambdas capture by reference and are called only after
  // this function has returned, so a local copy would be gone by then, while the objects referred
  // to live in data. It also means showTips is read when a window is made, not when the list is.
  grapher::ProjectDoc& project = data.project();
  const bool& showTips = data.options.showTips;
  return {
      {126,
       [&] {
         auto& model = data.keep<grapher::SimpleSetupDlg>(project);
         return std::make_unique<SimpleSetupForm>(model, showTips);
       }},
      {154,
       [&] {
         // A results attribute plot; a data attribute plot offers the data's variables instead.
         auto& model = data.keep<grapher::AttrPlotOptionsDlg>(project, false);
         return std::make_unique<AttrPlotOptionsForm>(model, showTips);
       }},
      {188,
       [&] {
         // The limits and the flag are separate kept objects, so they still exist after the lambda
         // returns. The inner keep calls finish before the outer one stores the dialog, so the
         // dialog is stored last and destroyed first.
         auto& model = data.keep<graph::plots::AxesRangeDlg>(data.keep<float>(-1.0f), data.keep<float>(1.0f),
                                                             data.keep<float>(-1.0f), data.keep<float>(1.0f),
                                                             data.keep<bool>(false));
         return std::make_unique<AxesRangeForm>(model, data.messages);
       }},
      {187,
       [&] {
         auto& model = data.keep<grapher::TBiplotOptionsDlg>(project, TValueBiplotRequest(data));
         return std::make_unique<TBiplotOptionsForm>(model, showTips);
       }},
      {179,
       [&] {
         auto& model = data.keep<grapher::SpecRespDlg>(project, data.keep<graph::PlotRequest>());
         return std::make_unique<SpecRespForm>(model, showTips);
       }},
      {168,
       [&] {
         auto& model = data.keep<grapher::XYDiagramDlg>(project, data.keep<graph::PlotRequest>(), data.messages);
         return std::make_unique<XYDiagramForm>(model, showTips);
       }},
      {142,
       [&] {
         // One display name for each graph the project links, in the order of the link paths.
         std::vector<std::string> names;
         for (const std::string& path : project.GetGraphLinkPaths()) names.push_back(grapher::ProjectDoc::LinkDisplayName(path));
         auto& model = data.keep<grapher::ReEstablishDlg>(names);
         return std::make_unique<ManageGraphsForm>(model, nullptr, nullptr, project.GetPathName());
       }},
      {161,
       [&] {
         // "Banking" of an XY diagram proposes its aspect ratio.
         static const float low = graph::plots::kLeastBankingRatio, high = graph::plots::kMostBankingRatio;
         // The prompt is given addresses, not values: suggested is kept in data and the two bounds
         // are static, so all three outlast this lambda.
         auto& suggested = data.keep<float>(1.0f);
         auto& prompt = data.keep<grapher::EditFloatDlg>(&suggested, &low, &high, "Aspect ratio for 45-deg. banking",
                                                         "Accept or change the value:");
         return std::make_unique<EditFloatForm>(prompt);
       }},
      {160,
       [&] {
         // Levels spread evenly over the range of the first axis' sample scores.
         const grapher::ScoresRange& range = AxesScores(data, grapher::SolInfo::kSamp).horizontal;
         auto& levels = data.keep<std::vector<double>>();
         // Only the inner fifths become levels; the two ends are left out. A range from -1 to 1.5
         // gives -0.5, 0, 0.5 and 1. If the minimum equals the maximum, the four levels coincide
         // there.
         for (int step = 1; step < 5; ++step)
           levels.push_back(range.GetMinimum() + (range.GetMaximum() - range.GetMinimum()) * static_cast<double>(step) / 5);
         auto& model = data.keep<models::ContourLevelsDlg>(levels, range.GetMinimum(), range.GetMaximum());
         return std::make_unique<ContourLevelsForm>(model, data.messages, showTips);
       }},
      {167,
       [&] {
         // Only the length of the mask is used, not its entries, so each sample becomes a case: a
         // length of 4 gives the cases 0, 1, 2 and 3.
         std::vector<int> cases(static_cast<std::size_t>(project.GetSampleMask(1).size()));
         for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = static_cast<int>(i);
         // The totals offered must reach the first species' largest abundance.
         int id = 0;
         std::string name;
         const grapher::CVarCollection& species = *project.GetDataCollection(0);
         species.GetFloatVariableAt(0, id, name);
         const std::vector<float>& abundances = static_cast<const grapher::CVarFloat&>(*species.GetVariable(id)).Values();
         // The species needs at least one value: for an empty list max_element returns end(),
         // which must not be dereferenced.
         const float largest = *std::max_element(abundances.begin(), abundances.end());
         auto& model = data.keep<models::BinomialTotalDlg>(project, project, largest, cases,
                                                           models::BinomialTotalDlg::kSampleItems);
         return std::make_unique<BinomialTotalForm>(model, data.messages, showTips);
       }},
      {203,
       [&] {
         // An ordination diagram's "Labels and transformations" of its axes.
         auto& model = data.keep<graph::plots::LblAndTransDlg>(*data.graph().GetFirstDiagram()->Contents(), true, true,
                                                               std::string(), nullptr, nullptr, nullptr, true);
         return std::make_unique<LblAndTransForm>(model, data.messages);
       }},
      {243,
       [&] {
         auto& species = data.keep<grapher::ScoresBag>();
         auto& samples = data.keep<grapher::ScoresBag>();
         auto& explanatory = data.keep<grapher::ScoresBag>();
         species.Add(AxesScores(data, grapher::SolInfo::kSpec));
         samples.Add(AxesScores(data, grapher::SolInfo::kSamp));
         // The explanatory bag is passed on empty; only species and samples were given scores.
         auto& model = data.keep<models::RescalingDlg>(species, samples, explanatory);
         return std::make_unique<RescalingForm>(model, data.messages);
       }},
  };
}

}  // namespace gradplot::helppages
