// Renders the group, classification and selection dialogs and the "Project Settings" pages of
// the example project to PNG files.
#include <QDir>
#include <QListWidget>
#include <QTreeWidget>

#include "forms/ClassificationForms.h"
#include "forms/ProjectSettingsForm.h"
#include "forms/screens/Screens.h"
#include "forms/SelectionForms.h"
#include "forms/settings/SheetFrame.h"
#include "project/document/ProjectDoc.h"
#include "project/selections/ClassificationItems.h"
#include "project/selections/GroupList.h"
#include "project/selections/SelectionDialogs.h"
#include "testing/Screenshots.h"

namespace {

// Shows nothing and answers each question with false, so a form that asks something while it is
// being rendered goes on at once instead of waiting in a modal box.
struct QuietMessages : grapher::UserMessages {
  void Show(const std::string&, Icon, int) override {}
  bool AskYesNo(const std::string&, int) override { return false; }
  bool AskYesNoDefaultNo(const std::string&, int) override { return false; }
};

// Both calls report failure and leave the caller's string alone, which keeps the run from reading
// or changing the desktop clipboard.
struct NoClipboard : grapher::TextClipboard {
  bool GetText(std::string&) override { return false; }
  bool PutText(const std::string&) override { return false; }
};

// One object stands in for both dialog interfaces, so the group manager and the classification
// manager share it. Each call returns false, or -1 from ChooseGroup, with its arguments unchanged,
// as if the user had cancelled.
struct NoDialogs : grapher::SelectionDialogs, grapher::ClassificationDialogs {
  bool EditMembers(grapher::ObjectsList&, const grapher::SelectionProject&) override { return false; }
  bool DefineGroupByRule(grapher::ObjectsGroup&, const grapher::SelectionProject&) override { return false; }
  bool PromptText(std::string&, const std::string&, const std::string&) override { return false; }
  bool AskYesNo(const std::string&, int) override { return false; }
  bool ClassifyFromData(grapher::CClassInfo&, int) override { return false; }
  bool ClassifyByHand(grapher::CClassInfo&, const std::vector<std::string>&) override { return false; }
  int ChooseGroup(const std::vector<std::string>&) override { return -1; }
};

}  // namespace

// The steps build on each other and leave their traces in the project: two sample groups and one
// classification are added and not removed. The later code takes groups.front() for "Wet meadows",
// which holds only if the project comes in without sample groups. The result is false as soon as
// one picture could not be saved.
bool SaveSelectionScreens(const QDir& folder, grapher::ProjectDoc& project) {
  bool saved = true;
  QuietMessages messages;
  NoClipboard clipboard;
  NoDialogs dialogs;
  // The call stands before "&& saved" so that it still runs after an earlier failure; with the
  // operands swapped, one failed picture would suppress all later ones.
  auto save = [&](QWidget& w, const char* name) { saved = platformtest::saveWindow(w, folder, name, false) && saved; };

  // Two sample groups: the first five samples, and those high on the first axis.
  auto& groups = project.GetSampleGroups();
  groups.push_back(std::make_unique<grapher::SamplesGroup>());
  groups.back()->Init(project, 1, "Wet meadows");
  groups.back()->SetRuleDefinition(grapher::ObjectsGroup::kChosen, 0, 0, -1, {1, 2, 3, 4, 5});
  groups.push_back(std::make_unique<grapher::SamplesGroup>());
  groups.back()->Init(project, 1, "High on axis 1");
  {
    // The choice object works on the second group, which is why the group has to be in the list
    // and initialised first. Store is called before the form is built on the same object.
    grapher::GroupRuleChoice rule(*groups.back(), project);
    rule.SelectRule(21);
    // The first limit becomes 0, while the second argument hands back the text that the rule gives
    // itself.
    rule.SetInterval("0", rule.ToText());
    std::string message;
    rule.Store(message);
    gradplot::ModifyGroupForm form(rule, messages);
    save(form, "gradplot-modify-group");
  }
  // The list and its manager stay alive for the rest of the function, whereas each form sits in a
  // block of its own and is destroyed before the next one is built.
  grapher::GroupListOf<grapher::SamplesGroup> list(groups, project.ChosenGroup(1));
  grapher::GroupsManager manager(list, project, 1, dialogs, messages, [] {});
  {
    gradplot::GroupsManagerForm form(manager, clipboard);
    save(form, "gradplot-groups-manager");
  }
  {
    // ReadListItems fills the numbers and the labels together, and the choice object then takes
    // both along with the group of five samples.
    std::vector<int> items;
    std::vector<std::string> labels;
    grapher::ReadListItems(project, *groups.front(), items, labels);
    grapher::ObjectListChoice choice(items, labels, *groups.front());
    gradplot::ObjectListForm form(choice, *groups.front());
    save(form, "gradplot-select-objects");
  }
  {
    // These two forms need no project data, so fixed captions are enough to fill them.
    gradplot::CheckListForm form("Select From List", "", {"Moisture", "SoilDpth", "pH", "Hayfield"});
    save(form, "gradplot-select-from-list");
    gradplot::ModelSelectForm models({"GLM: Carex nigra ~ Axis 1 (quadratic, Poisson)", "Loess: Carex nigra ~ Axis 1"});
    save(models, "gradplot-select-model");
  }

  // Classifications of samples.
  auto& info = project.GetInfo();
  // The classification is made from the first group, so this must follow the creation of the
  // groups.
  auto byGroup = groups.front()->CreateClassification(project);
  // Index 1 is the same number that the group calls above use for samples. The entry added here
  // also ensures that front() further down finds an element.
  info.classifications[1].push_back(std::move(byGroup));
  grapher::ClassificationsManager classes(info.classifications[1], info.currentClassification[1], 1, project,
                                           {groups.front().get(), groups.back().get()}, false, dialogs, messages, [] {});
  {
    gradplot::ClassificationsForm form(classes, clipboard);
    save(form, "gradplot-classifications");
  }
  // Declared outside the next block because two forms depend on it: the tree selection made in the
  // first decides what ChosenSource returns for the second.
  grapher::ClassifyFromDataDlg fromData(project, 1, &project.GetImportedCollection(), &project.GetImportedPairs());
  grapher::CClassInfo built;
  {
    gradplot::ClassifyFromDataForm form(fromData, built, messages);
    // Selects the first variable below "Environmental data". If that branch is absent or has no
    // children, the loop selects nothing and the picture shows the form as it opened.
    for (int n = 0; n < form.Tree()->topLevelItemCount(); ++n)
      if (form.Tree()->topLevelItem(n)->text(0) == "Environmental data" && form.Tree()->topLevelItem(n)->childCount() > 0)
        form.Tree()->topLevelItem(n)->child(0)->setSelected(true);
    save(form, "gradplot-classify-from-data");
  }
  // Without a chosen source there is nothing to set boundaries for; the picture is then left out
  // and the result stays as it was.
  if (const grapher::ClassSource* source = fromData.ChosenSource()) {
    std::vector<float> limits{3, 5, 7};
    gradplot::ClassLimitsForm form(*source, limits, messages);
    save(form, "gradplot-class-boundaries");
  }
  {
    gradplot::NameChoiceForm group(gradplot::NameChoiceForm::kGroup, {"Wet meadows", "High on axis 1"});
    save(group, "gradplot-classification-from-group");
    gradplot::NameChoiceForm series(gradplot::NameChoiceForm::kClassification, classes.Names());
    save(series, "gradplot-select-classification");
  }
  {
    std::vector<int> numbers;
    std::vector<std::string> labels;
    grapher::ClassificationItems(project, 1, numbers, labels);
    // A reference into the project's own list, valid as long as that entry is not removed; it
    // relies on the classification added above.
    grapher::CClassInfo& first = *info.classifications[1].front();
    grapher::ManualClassification manual(first);
    gradplot::ManualClassifyForm form(manual, first, numbers, labels, messages);
    // Opens all branches first, since a collapsed one would hide its entries in the picture.
    form.Tree()->expandAll();
    save(form, "gradplot-manual-classification");
    gradplot::ClassMembersForm members(manual, 0, numbers, labels);
    // When the class at index 0 has no members on the left, the first entry on the right is
    // selected, so the picture still shows a selected row.
    if (members.Left()->count() == 0 && members.Right()->count() > 0) members.Right()->item(0)->setSelected(true);
    save(members, "gradplot-class-members");
  }

  // The settings sheet, page by page.
  std::vector<const grapher::ObjectsGroup*> samples;
  // Plain pointers for the sheet to read; the project's list keeps ownership of the groups.
  for (const auto& g : groups) samples.push_back(g.get());
  // A new sheet and form are built for each page. The remembered page is set before the sheet's
  // constructor runs, because that is how the sheet learns where to open.
  for (int page = 0; page < grapher::ProjectSettingsSheet::kPages; ++page) {
    grapher::ProjectSettingsSheet::RememberedPage() = page;
    grapher::ProjectSettingsSheet sheet(project.GetInfo().settings, project, project.GetConInfo().analysisType, {},
                                         {samples, &project.ChosenGroup(1)});
    gradplot::ProjectSettingsForm form(sheet, messages, {});
    // Indexed by page, so the names must follow the page order and there must be one for each page
    // below kPages.
    static const char* const kNames[] = {"gradplot-project-settings-contents", "gradplot-project-settings-appearance",
                                         "gradplot-project-settings-rules", "gradplot-project-settings-rules2"};
    save(form, kNames[page]);
  }
  // Puts the static page number back to the first page, so a sheet opened later in the same
  // process does not start on the last one.
  grapher::ProjectSettingsSheet::RememberedPage() = 0;
  return saved;
}
