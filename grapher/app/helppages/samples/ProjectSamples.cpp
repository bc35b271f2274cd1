// The project's data commands, its "Project Settings" sheet page by page, the summaries of its
// variables and samples and the description of its graph, as the program opens them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/helppages/samples/SampleLists.h"
#include "app/helppages/samples/SampleProject.h"
#include "app/helppages/samples/SheetPages.h"
#include "app/trees/ProjectTreeModel.h"
#include "forms/DeleteImportForm.h"
#include "forms/export/GraphDescriptionDialog.h"
#include "forms/ProjectForms.h"
#include "forms/ProjectSettingsForm.h"
#include "forms/SummaryForms.h"
#include "project/commands/ImportClipboardDlg.h"
#include "project/commands/ImportPRCDlg.h"
#include "project/imports/DeleteImport.h"
#include "project/document/ProjectDoc.h"
#include "project/imports/SolInfo.h"
#include "project/selections/ObjectsGroup.h"
#include "project/settings/ProjectSettingsSheet.h"
#include "project/summaries/ProjectSampleSummary.h"
#include "project/summaries/VarSummaries.h"
#include "project/testing/TempFiles.h"
#include "project/variables/VarCollection.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarLabels.h"

namespace gradplot::helppages {
namespace {

using Page = grapher::ProjectSettingsSheet::Page;

// The "Project Settings" sheet at one of its pages, as "Project Settings..." opens it.
std::unique_ptr<QWidget> ProjectSettingsAt(SampleProject& data, Page page) {
  grapher::ProjectDoc& project = data.project();
  // Borrowed pointers: the groups stay the project's. They remain valid for the sheet because
  // SampleProject destroys what it keeps before the project.
  std::vector<const grapher::ObjectsGroup*> species, samples;
  for (const auto& g : project.GetSpeciesGroups()) species.push_back(g.get());
  for (const auto& g : project.GetSampleGroups()) samples.push_back(g.get());
  // The sheet is kept because the form built over it outlives this function. Index 0 of
  // ChosenGroup goes with the species and 1 with the samples, and passing addresses ties the sheet
  // to the project's own choices, not to local copies.
  auto& sheet = data.keep<grapher::ProjectSettingsSheet>(project.GetInfo().settings, project,
                                                         project.GetConInfo().analysisType,
                                                         grapher::SheetGroups{species, &project.ChosenGroup(0)},
                                                         grapher::SheetGroups{samples, &project.ChosenGroup(1)});
  auto form = std::make_unique<ProjectSettingsForm>(sheet, data.messages, ProjectSettingsForm::LegendDefaults{});
  // The whole sheet is returned, only turned to the wanted page. The samples that call this differ
  // in nothing but the page, and each call builds a new sheet.
  ShowSheetPage(form->Tabs(), *form->Frame(), page);
  return form;
}

// What a right-click on a variable of the project's tree asks to summarize.
VariableSummaryRequest& SummaryOf(SampleProject& data, int variableId, std::uint32_t groupData) {
  // Kept because callers hold the result by reference and hand the windows pointers into it, such
  // as its mask or its items.
  return data.keep<VariableSummaryRequest>(SummaryRequestOf(data.project(), variableId, groupData));
}

// Finds the id by position among the float variables of data collection 2; the lookup also yields
// the name, which is dropped.
int FirstEnvironmentalVariable(const grapher::ProjectDoc& project) {
  int id = 0;
  std::string name;
  project.GetDataCollection(2)->GetFloatVariableAt(0, id, name);
  return id;
}

}  // namespace

std::vector<DialogSample> ProjectSamples(SampleProject& data) {
  // The lambdas run after this function has returned, so project is bound as a reference to the
  // object data owns. The solution is found here, but the ids in it are read only when a window is
  // made.
  grapher::ProjectDoc& project = data.project();
  const grapher::SolInfo& solution = project.GetSolInfo();
  return {
      {239, [&] { return ProjectSettingsAt(data, Page::kContents); }},
      {240, [&] { return ProjectSettingsAt(data, Page::kAppearance); }},
      {143, [&] { return ProjectSettingsAt(data, Page::kInclusionRules); }},
      {176, [&] { return ProjectSettingsAt(data, Page::kInclusionRules2); }},
      {224,
       [&] {
         // The species' heights, as copied from the example's table of traits.
         const std::string text = testfiles::Read(SampleProject::traitsFile());
         int fields = 0, lines = 0;
         // Works out fields and lines, which ParseText takes, so it must run first. The quiet
         // messages keep it from opening a box while the sample is being built.
         grapher::CheckClipboardTable(text, fields, lines, data.quiet());
         auto& model = data.keep<grapher::ImportClipboardDlg>(project);
         model.ParseText(fields, lines, text);
         return std::make_unique<ImportClipboardForm>(model);
       }},
      {225,
       [&] {
         auto& model = data.keep<grapher::DeleteImportDlg>(project, data.messages);
         return std::make_unique<DeleteImportForm>(model);
       }},
      {236,
       [&] {
         auto& model = data.keep<grapher::ImportPRCDlg>(project, data.messages);
         return std::make_unique<ImportPRCForm>(model);
       }},
      {139,
       [&] {
         const VariableSummaryRequest& request = SummaryOf(data, FirstEnvironmentalVariable(project), kDataGroupData + 1);
         auto summary = std::make_unique<FloatSummaryDialog>(data.messages);
         // The cast is unchecked and holds because the id came from GetFloatVariableAt. The mask
         // is passed by address, which stays valid since the request is kept in data.
         summary->Model().SetInfo(static_cast<const grapher::CVarFloat*>(request.variable), request.variable->GetName(),
                                  &request.mask, nullptr);
         // Has to follow SetInfo: the dialog was built from the messages alone and is told its
         // variable only there.
         summary->Refresh();
         return summary;
       }},
      {140,
       [&] {
         const VariableSummaryRequest& request = SummaryOf(data, solution.sampleLabelsId, 0);
         // The labels reduced to their plain text, in the variable's own order.
         std::vector<std::string> texts;
         for (const grapher::TaggedLabel& label : static_cast<const grapher::CVarLabels&>(*request.variable).Values())
           texts.push_back(label.GetText());
         auto& model = data.keep<grapher::LabelVSummary>();
         model.SetInfo(texts, request.variable->GetName(), request.variable->GetCount(), nullptr, &request.items);
         return std::make_unique<LabelSummaryDialog>(model, data.messages);
       }},
      {141,
       [&] {
         const VariableSummaryRequest& request =
             SummaryOf(data, solution.indexVariablePerItem[grapher::SolInfo::kSamp],
                       kSectionGroupData + grapher::SolInfo::kSamp);
         // Only the variable's name, count and type are handed over, none of its values.
         return std::make_unique<AnyVariableSummaryDialog>(request.variable->GetName(), request.variable->GetCount(),
                                                           request.variable->GetType(), data.options.showTips);
       }},
      {198,
       [&] {
         const grapher::ProjectSampleSummary sample = grapher::SummariseSample(project, 1);
         auto summary = std::make_unique<SampleSummaryDialog>();
         // The dialog is built without the project, so the finished summary is passed to it part
         // by part.
         summary->Show(sample.label, sample.species, sample.environmental, sample.supplementary, sample.covariables);
         return summary;
       }},
  };
}

}  // namespace gradplot::helppages
