/*
 * Maps a dialog's C++ class to its help topic through one table of types and dialog numbers.
 * DialogTopic looks up the class of a live window in it, while DialogTopics lists the topics of
 * the whole table, and both add kDialogTopicBase to the number. The form headers are included
 * because typeid needs each class to be complete. A new dialog class gets a topic here only
 * through its own row.
 */
#include "app/DialogTopics.h"

#include <QWidget>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "app/TipDialog.h"
#include "app/WorkspaceDialog.h"
#include "app/ZoomDialog.h"
#include "forms/BinomialTotalForm.h"
#include "forms/ClassificationForms.h"
#include "forms/ContourLevelsForm.h"
#include "forms/DeleteImportForm.h"
#include "forms/GamSummaryForm.h"
#include "forms/LinkForms.h"
#include "forms/LoessSummaryForm.h"
#include "forms/ModelForms.h"
#include "forms/PlotForms.h"
#include "forms/PlotSetupForms.h"
#include "forms/ProjectForms.h"
#include "forms/ProjectSettingsForm.h"
#include "forms/PromptForms.h"
#include "forms/SelectionForms.h"
#include "forms/SeriesForms.h"
#include "forms/SummaryForms.h"
#include "forms/XYDiagramForm.h"
#include "forms/export/GraphDescriptionDialog.h"
#include "forms/settings/AttributeSheetForms.h"
#include "forms/settings/DiagramSettingsDialog.h"
#include "forms/settings/ModelOptionsSheet.h"

namespace gradplot {
namespace {

// Each dialog class and the number of the dialog it is.
const std::vector<std::pair<std::type_index, int>>& Dialogs() {
  // Built on the first call and shared by later ones. The rows hold std::type_index because a
  // std::type_info cannot be copied into a container.
  static const std::vector<std::pair<std::type_index, int>> dialogs{
      {typeid(TipDialog), 104},
      {typeid(SimpleSetupForm), 126},
      {typeid(FloatSummaryDialog), 139},
      {typeid(LabelSummaryDialog), 140},
      {typeid(AnyVariableSummaryDialog), 141},
      {typeid(ManageGraphsForm), 142},
      {typeid(ObjectListForm), 146},
      {typeid(ZoomDialog), 151},
      {typeid(AttrPlotOptionsForm), 154},
      {typeid(LoessOptionsSheet), 155},
      {typeid(ContourLevelsForm), 160},
      {typeid(EditFloatForm), 161},
      {typeid(VisualAttributesDialog), 162},
      {typeid(ManualClassifyForm), 163},
      {typeid(ClassMembersForm), 165},
      {typeid(GlmOptionsSheet), 166},
      {typeid(BinomialTotalForm), 167},
      {typeid(XYDiagramForm), 168},
      {typeid(GlmSummaryForm), 170},
      {typeid(EditTextForm), 172},
      {typeid(LoessSummaryForm), 174},
      {typeid(ModifyGroupForm), 177},
      {typeid(GroupsManagerForm), 178},
      {typeid(SpecRespForm), 179},
      {typeid(TBiplotOptionsForm), 187},
      {typeid(AxesRangeForm), 188},
      {typeid(ModelSelectForm), 189},
      {typeid(ResidPlotForm), 190},
      {typeid(ClassificationsForm), 191},
      {typeid(ClassifyFromDataForm), 192},
      {typeid(ClassLimitsForm), 194},
      {typeid(GraphDescriptionDialog), 196},
      {typeid(SampleSummaryDialog), 198},
      {typeid(SeriesForm), 199},
      {typeid(AddSeriesItemsForm), 200},
      {typeid(SeriesCollectionsForm), 201},
      {typeid(LblAndTransForm), 203},
      {typeid(GamOptionsSheet), 222},
      {typeid(GamSummaryForm), 223},
      {typeid(ImportClipboardForm), 224},
      {typeid(DeleteImportForm), 225},
      {typeid(ImportPRCForm), 236},
      {typeid(DiagramSettingsDialog), 237},
      {typeid(ProjectSettingsForm), 239},
      {typeid(WorkspaceDialog), 241},
      {typeid(RescalingForm), 243},
      {typeid(ReportForm), 246},
  };
  return dialogs;
}

}  // namespace

unsigned long DialogTopic(const QWidget& window) {
  // QWidget is polymorphic, so typeid on the reference yields the class the window was created as,
  // not QWidget.
  const std::type_index type(typeid(window));
  // The match is exact: a class derived from a listed dialog does not inherit its topic and gets 0
  // unless it has a row. For a ZoomDialog the result is kDialogTopicBase + 151. Were a class
  // listed twice, the first row would win.
  for (const auto& [dialog, number] : Dialogs())
    if (dialog == type) return kDialogTopicBase + static_cast<unsigned long>(number);
  return 0;
}

std::vector<unsigned long> DialogTopics() {
  std::vector<unsigned long> topics;
  // The topics come out in table order, built with the same sum as in DialogTopic, so the two must
  // change together.
  for (const auto& [dialog, number] : Dialogs()) topics.push_back(kDialogTopicBase + static_cast<unsigned long>(number));
  return topics;
}

}  // namespace gradplot
