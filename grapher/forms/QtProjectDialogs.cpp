/*
 * Opens the project's modal windows: each method builds a model on the stack from project data,
 * puts a form over it, runs the form and reports the outcome. Item type 0 stands for species and 1
 * for samples, both in the group lists and in ChosenGroup. The managers of groups, classifications
 * and series report changes through a callback that marks the project modified, so their methods
 * return true however the window is closed. The classifications window calls back into this object
 * for its own prompts, and project_ tells those calls which project is open.
 */
#include "forms/QtProjectDialogs.h"

#include <QFileDialog>

#include "dialogs/DisplayText.h"
#include "forms/ClassificationForms.h"
#include "forms/Clipboard.h"
#include "forms/DeleteImportForm.h"
#include "forms/ProjectForms.h"
#include "forms/ProjectSettingsForm.h"
#include "forms/PromptForms.h"
#include "forms/SelectionForms.h"
#include "forms/SeriesForms.h"
#include "project/document/ProjectDoc.h"
#include "project/selections/ClassificationItems.h"
#include "project/selections/GroupList.h"
#include "project/selections/ObjectListChoice.h"
#include "project/series/SeriesCollectionsDlg.h"

namespace gradplot {

bool QtTextClipboard::GetText(std::string& text) { return ReadClipboardText(text); }

// Success is a return of exactly 1 from the clipboard function; any other number is reported as
// failure.
bool QtTextClipboard::PutText(const std::string& text) { return gradplot::PutClipboardText(text) == 1; }

QtProjectDialogs::QtProjectDialogs(QWidget* parent, grapher::UserMessages& messages, std::function<void()> refreshTree)
    : parent_(parent), messages_(messages), refreshTree_(std::move(refreshTree)) {}

// The flags come back one per name, in the order of names. On Cancel the caller's vector keeps its
// old contents.
bool QtProjectDialogs::Run(const std::string& title, const std::string& prompt, const std::vector<std::string>& names,
                           std::vector<bool>& checked) {
  CheckListForm form(title, prompt, names, parent_);
  if (form.exec() != QDialog::Accepted) return false;
  checked = form.Flags();
  return true;
}

// Two of the implemented interfaces ask for the same window; both end in EditMembers.
bool QtProjectDialogs::EditObjectsList(grapher::ObjectsList& list, grapher::ProjectDoc& project) {
  return EditMembers(list, project);
}

// The form moves entries within choice, not within the list. The list receives its members in one
// step after OK, so choice has to live until then.
bool QtProjectDialogs::EditMembers(grapher::ObjectsList& list, const grapher::SelectionProject& project) {
  std::vector<int> items;
  std::vector<std::string> labels;
  grapher::ReadListItems(project, list, items, labels);
  grapher::ObjectListChoice choice(items, labels, list);
  ObjectListForm form(choice, list, parent_);
  if (form.exec() != QDialog::Accepted) return false;
  list.SetMembers(choice.Members());
  return true;
}

// Nothing is written back here, because ModifyGroupForm stores the rule through the choice before
// it closes with OK.
bool QtProjectDialogs::DefineGroupByRule(grapher::ObjectsGroup& group, const grapher::SelectionProject& project) {
  grapher::GroupRuleChoice choice(group, project);
  ModifyGroupForm form(choice, messages_, parent_);
  return form.exec() == QDialog::Accepted;
}

bool QtProjectDialogs::PromptText(std::string& text, const std::string& prompt, const std::string& title) {
  return PromptForText(parent_, text, prompt, title);
}

bool QtProjectDialogs::AskYesNo(const std::string& text, int helpId) { return messages_.AskYesNo(text, helpId); }

// The list, the manager and the form refer to one another in that order, so they are declared in
// that order and destroyed in reverse. The form's result is ignored: changes are reported through
// modified while the window is open.
bool QtProjectDialogs::RunGroups(grapher::ProjectDoc& project, int itemType) {
  auto modified = [&project] { project.SetModified(); };
  std::unique_ptr<grapher::GroupList> list;
  // Item type 1 gets the sample groups and any other value the species groups, each with the
  // chosen group of the same kind. The manager sees just the common GroupList base.
  if (itemType == 1)
    list = std::make_unique<grapher::GroupListOf<grapher::SamplesGroup>>(project.GetSampleGroups(), project.ChosenGroup(1));
  else
    list = std::make_unique<grapher::GroupListOf<grapher::SpeciesGroup>>(project.GetSpeciesGroups(), project.ChosenGroup(0));
  grapher::GroupsManager manager(*list, project, itemType, *this, messages_, modified);
  GroupsManagerForm form(manager, clipboard_, parent_);
  form.exec();
  return true;
}

bool QtProjectDialogs::RunClassifications(grapher::ProjectDoc& project, int itemType) {
  // The item type indexes the per-type arrays in the project info below, so a value outside 0 to
  // kItemTypes - 1 is refused before any access.
  if (itemType < 0 || itemType >= grapher::CProjectInfo::kItemTypes) return false;
  std::vector<const grapher::ObjectsGroup*> groups;
  // Item types other than 0 and 1 leave groups empty. The vector holds plain pointers to groups
  // the project owns, so those groups must stay in place while the window is open.
  if (itemType == 1)
    for (const auto& g : project.GetSampleGroups()) groups.push_back(g.get());
  if (itemType == 0)
    for (const auto& g : project.GetSpeciesGroups()) groups.push_back(g.get());
  auto& info = project.GetInfo();
  const bool fromData = grapher::HasImportedVariablesOf(project.GetImportedCollection(), itemType);
  grapher::ClassificationsManager manager(info.classifications[static_cast<std::size_t>(itemType)],
                                           info.currentClassification[static_cast<std::size_t>(itemType)], itemType,
                                           project, groups, fromData, *this, messages_, [&project] { project.SetModified(); });
  // ClassifyFromData gets no project argument and reads this pointer instead. It is set just for
  // the run of the window and cleared afterwards, so a later call cannot reach a project that may
  // be gone.
  project_ = &project;
  ClassificationsForm form(manager, clipboard_, parent_);
  form.exec();
  project_ = nullptr;
  return true;
}

// Works only while RunClassifications has its window open; at other times project_ is null and the
// answer is false, as for a cancelled box.
bool QtProjectDialogs::ClassifyFromData(grapher::CClassInfo& classes, int itemType) {
  if (!project_) return false;
  grapher::ClassifyFromDataDlg model(*project_, itemType, &project_->GetImportedCollection(), &project_->GetImportedPairs());
  ClassifyFromDataForm form(model, classes, messages_, parent_);
  return form.exec() == QDialog::Accepted;
}

// The items are numbered from 1 in the order of their labels: the labels A, B, C get the numbers
// 1, 2, 3. No labels give an empty list of numbers.
bool QtProjectDialogs::ClassifyByHand(grapher::CClassInfo& classes, const std::vector<std::string>& labels) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < labels.size(); ++i) numbers.push_back(static_cast<int>(i) + 1);
  grapher::ManualClassification model(classes);
  ManualClassifyForm form(model, classes, numbers, labels, messages_, parent_);
  return form.exec() == QDialog::Accepted;
}

// Returns the form's choice, or -1 when the box is cancelled, so callers must test for a negative
// value before using it as an index.
int QtProjectDialogs::ChooseGroup(const std::vector<std::string>& names) {
  NameChoiceForm form(NameChoiceForm::kGroup, names, parent_);
  return form.exec() == QDialog::Accepted ? form.Chosen() : -1;
}

// Like RunClassifications, it refuses an item type that would index outside the per-type arrays,
// and returns true once the window has been shown.
bool QtProjectDialogs::RunSeriesCollections(grapher::ProjectDoc& project, int itemType) {
  if (itemType < 0 || itemType >= grapher::CProjectInfo::kItemTypes) return false;
  std::vector<int> numbers;
  std::vector<std::string> labels;
  grapher::ClassificationItems(project, itemType, numbers, labels);
  auto& info = project.GetInfo();
  // classifications and names are filled in the same loop, so entry i of one belongs to entry i of
  // the other. Keep them in step when adding a filter.
  std::vector<const grapher::CClassInfo*> classifications;
  std::vector<std::string> names;
  for (const auto& c : info.classifications[static_cast<std::size_t>(itemType)]) {
    classifications.push_back(c.get());
    names.push_back(c->GetName());
  }
  // The model works through this environment when it needs a window, so the environment is made
  // first and outlives it.
  QtSeriesEnvironment environment(parent_, numbers, labels, names, messages_, [&project] { project.SetModified(); });
  grapher::SeriesCollectionsDlg model(info.seriesCollections[static_cast<std::size_t>(itemType)],
                                      info.currentSeries[static_cast<std::size_t>(itemType)], itemType, numbers,
                                      classifications, environment, messages_, project.ProjectLog());
  SeriesCollectionsForm form(model, parent_);
  form.exec();
  return true;
}

bool QtProjectDialogs::RunImportPRC(grapher::ImportPRCDlg& dialog) {
  ImportPRCForm form(dialog, parent_);
  return form.exec() == QDialog::Accepted;
}

bool QtProjectDialogs::RunImportClipboard(grapher::ImportClipboardDlg& dialog) {
  ImportClipboardForm form(dialog, parent_);
  return form.exec() == QDialog::Accepted;
}

bool QtProjectDialogs::RunDeleteImport(grapher::DeleteImportDlg& dialog) {
  DeleteImportForm form(dialog, parent_);
  return form.exec() == QDialog::Accepted;
}

// The file dialog returns an empty string on Cancel; path is then left as it was.
bool QtProjectDialogs::ChooseDataFile(const std::string& folder, std::string& path) {
  const QString chosen = QFileDialog::getOpenFileName(parent_, QObject::tr("Import Data File"),
                                                      platform::displayPath(folder),
                                                      QObject::tr("Data files (*.dta);;All files (*)"));
  if (chosen.isEmpty()) return false;
  path = platform::pathOf(chosen);
  return true;
}

bool QtProjectDialogs::GetClipboardText(std::string& text) { return clipboard_.GetText(text); }

bool QtProjectDialogs::PutClipboardText(const std::string& text) { return clipboard_.PutText(text); }

// The callback may be empty, in which case the request does nothing.
void QtProjectDialogs::RefreshTreeView() {
  if (refreshTree_) refreshTree_();
}

// True means OK, even when nothing differed. The project is marked modified only if the form also
// reports a change, so confirming an untouched sheet does not make the project dirty.
bool QtProjectDialogs::RunProjectSettings(grapher::ProjectDoc& project, std::function<void(bool, int)> legendDefaults) {
  std::vector<const grapher::ObjectsGroup*> species, samples;
  for (const auto& g : project.GetSpeciesGroups()) species.push_back(g.get());
  for (const auto& g : project.GetSampleGroups()) samples.push_back(g.get());
  // Each group list is paired with the address of its chosen group: species with index 0, samples
  // with index 1. Swapping them would tie one kind's choice to the other kind's groups.
  grapher::ProjectSettingsSheet sheet(project.GetInfo().settings, project, project.GetConInfo().analysisType,
                                       {species, &project.ChosenGroup(0)}, {samples, &project.ChosenGroup(1)});
  ProjectSettingsForm form(sheet, messages_, std::move(legendDefaults), parent_);
  if (form.exec() != QDialog::Accepted) return false;
  if (form.Changed()) project.SetModified();
  return true;
}

std::unique_ptr<QtProjectDialogs> MakeProjectDialogs(QWidget* parent, grapher::UserMessages& messages,
                                                     std::function<void()> refreshTree) {
  return std::make_unique<QtProjectDialogs>(parent, messages, std::move(refreshTree));
}

}  // namespace gradplot
