/*
 * Works the list, group, classification and settings dialogs: a test builds a form over its model,
 * clicks or types through Qt, then reads the widgets and the model behind them. What a form would
 * ask outside itself is answered locally, and messages are recorded, so that a refusal can be
 * checked by its text. AskIntervalCount blocks until its box closes and is therefore answered from
 * a timer. The tests share one project, and the settings sheet remembers its page from one sheet
 * to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "forms/ClassificationForms.h"
#include "forms/ProjectSettingsForm.h"
#include "forms/PromptForms.h"
#include "forms/SelectionForms.h"
#include "forms/settings/SheetFrame.h"
#include "forms/settings/SpinEdit.h"
#include "project/selections/GroupList.h"
#include "project/selections/SamplesGroup.h"
#include "project/selections/SelectionDialogs.h"
#include "project/tests/RecordingMessages.h"
#include "project/tests/SolutionProject.h"

using namespace gradplot;

namespace {

// Built on the first call and then shared, so whatever a test changes in it is there for the next
// one. The groups made below stay local to their tests.
SolutionProject& Project() {
  static SolutionProject project;
  return project;
}

// Answers in place of the dialogs the groups manager would open: editing gives members 1 and 2,
// defining by rule and prompting for text report false, and questions get Yes.
struct NoDialogs : grapher::SelectionDialogs {
  bool EditMembers(grapher::ObjectsList& list, const grapher::SelectionProject&) override {
    list.SetMembers({1, 2});
    return true;
  }
  bool DefineGroupByRule(grapher::ObjectsGroup&, const grapher::SelectionProject&) override { return false; }
  bool PromptText(std::string&, const std::string&, const std::string&) override { return false; }
  bool AskYesNo(const std::string&, int) override { return true; }
};

struct HeldClipboard : grapher::TextClipboard {
  bool GetText(std::string& out) override {
    out = text;
    return true;
  }
  bool PutText(const std::string& in) override {
    text = in;
    return true;
  }
  std::string text;
};

}  // namespace

TEST(SelectionForms, ObjectListMovesHighlightedEntriesOnly) {
  grapher::ObjectsList list;
  list.SetMembers({3});
  grapher::ObjectListChoice choice({1, 2, 3, 4}, {"a", "b", "c", "d"}, list);
  ObjectListForm form(choice, list);
  ASSERT_EQ(form.Pool()->count(), 3);
  EXPECT_EQ(form.Selection()->item(0)->text(), "[ 3] c");
  EXPECT_FALSE(form.SelectButton()->isEnabled());
  form.Pool()->item(0)->setSelected(true);
  // Pool rows 0 and 2 are items 1 and 4, since 3 is already a member; item 2 stays behind. The
  // members come out in ascending order, {1, 3, 4}, though 3 was there first.
  form.Pool()->item(2)->setSelected(true);
  form.SelectButton()->click();
  EXPECT_EQ(form.Pool()->count(), 1);
  EXPECT_EQ(choice.Members(), (std::vector<int>{1, 3, 4}));
}

// The two lists of a move-between-lists box take its height: the prompt above them stays one
// line high, however tall the box is.
TEST(SelectionForms, TheTwoListsTakeTheBoxesHeight) {
  grapher::ObjectsList list;
  grapher::ObjectListChoice choice({1, 2, 3}, {"a", "b", "c"}, list);
  ObjectListForm objects(choice, list);
  grapher::CClassInfo classes;
  classes.SetItemCount(3);
  grapher::ManualClassification model(classes);
  model.AddClass("Members");
  ClassMembersForm members(model, 0, {1, 2, 3}, {"a", "b", "c"});
  for (QDialog* form : std::initializer_list<QDialog*>{&objects, &members}) {
    form->resize(560, 600);
    form->show();
    // Qt lays out a shown window while it handles events; heights read before this might not be
    // the final ones.
    QApplication::processEvents();
    const auto lists = form->findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 2);
    EXPECT_GT(lists[0]->height(), form->height() / 2) << form->windowTitle().toStdString();
    for (const QLabel* label : form->findChildren<QLabel*>())
      EXPECT_LE(label->height(), 2 * label->sizeHint().height()) << label->text().toStdString();
  }
}

TEST(SelectionForms, CheckListStartsTickedAndModelChoiceMayBeNone) {
  CheckListForm checks("Select From List", "", {"Moisture", "pH"});
  EXPECT_EQ(checks.Flags(), (std::vector<bool>{true, true}));
  ModelSelectForm models({"GLM of Carex", "GAM of Carex"});
  EXPECT_EQ(models.Chosen(), -1);
  models.List()->item(0)->setSelected(true);
  EXPECT_EQ(models.Chosen(), 1);  // the list sorts: "GAM ..." first
}

TEST(SelectionForms, GroupsManagerEnablesByTheSelection) {
  std::vector<std::unique_ptr<grapher::SamplesGroup>> groups;
  int chosen = -1;
  grapher::GroupListOf<grapher::SamplesGroup> list(groups, chosen);
  NoDialogs dialogs;
  RecordingMessages messages;
  grapher::GroupsManager manager(list, Project(), 1, dialogs, messages, [] {});
  HeldClipboard clipboard;
  GroupsManagerForm form(manager, clipboard);
  EXPECT_EQ(form.windowTitle(), "Sample Groups Manager");
  form.Button(grapher::GroupsManager::kBySelection)->click();
  // Each click runs EditMembers of NoDialogs, so there are now two groups of two members. The "2"
  // below counts the members of the one selected group; with both selected it turns blank.
  form.Button(grapher::GroupsManager::kBySelection)->click();
  ASSERT_EQ(form.List()->count(), 2);
  EXPECT_TRUE(form.Button(grapher::GroupsManager::kComplement)->isEnabled());
  EXPECT_EQ(form.MemberCount()->text(), "2");
  form.List()->selectAll();
  EXPECT_TRUE(form.Button(grapher::GroupsManager::kOverlap)->isEnabled());
  EXPECT_FALSE(form.Button(grapher::GroupsManager::kRename)->isEnabled());
  EXPECT_EQ(form.MemberCount()->text(), " ");
}

TEST(SelectionForms, ModifyGroupShowsPassingItemsLive) {
  grapher::SamplesGroup group;
  group.Init(Project(), 1, "g");
  grapher::GroupRuleChoice choice(group, Project());
  RecordingMessages messages;
  ModifyGroupForm form(choice, messages);
  form.RuleButton(21)->click();
  const int all = form.Passing()->count();
  ASSERT_GT(all, 0);
  // An upper limit of -1000 lets nothing pass, and the count follows at once, before accept()
  // writes the rule and the empty membership to the group.
  form.To()->setText("-1000");
  EXPECT_EQ(form.PassCount()->text(), "0 ");
  form.accept();
  EXPECT_EQ(group.GetCount(), 0);
  EXPECT_EQ(group.GetDefinition(), 21);
}

TEST(ClassificationForms, ManualClassificationKeepsOpenUntilAllClassified) {
  grapher::CClassInfo classes;
  classes.SetItemCount(3);
  grapher::ManualClassification model(classes);
  RecordingMessages messages;
  ManualClassifyForm form(model, classes, {1, 2, 3}, {"a", "b", "c"}, messages);
  // The classes are added to the model directly, past the form, so Refill has to bring its widgets
  // up to date. With 64 classes the form offers no further one.
  for (int k = 0; k < 64; ++k) model.AddClass("c");
  form.Refill(0);
  EXPECT_FALSE(form.AddButton()->isEnabled());
  // An unshown form is never visible, so without this the check that accept() kept it open would
  // fail.
  form.show();
  form.accept();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(messages.shown.back().text, "Cannot apply classification - 3 items not classified");
}

TEST(ClassificationForms, IntervalCountOutsideTheVariablesValuesIsRefusedByName) {
  RecordingMessages messages;
  int intervals = 2;
  // OK with each text in turn; the box stays open after a refused one.
  std::vector<QString> typed{"600", "3"};
  // Answers the box from the event loop that runs while it is open, trying again after 20 ms if it
  // is not up yet. A text leaves the queue before OK is clicked: "600" is refused, one more round
  // types "3", and then no timer is left. The function refers to itself and the queue, so both
  // must outlive the last round.
  std::function<void()> answer = [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return QTimer::singleShot(20, answer);
    dialog->findChild<QLineEdit*>()->setText(typed.front());
    typed.erase(typed.begin());
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text().remove('&') == "OK") button->click();
    if (!typed.empty()) QTimer::singleShot(20, answer);
  };
  QTimer::singleShot(20, answer);
  ASSERT_TRUE(AskIntervalCount(nullptr, messages, intervals, 5));
  EXPECT_EQ(intervals, 3);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Number of intervals: please enter a whole number between 2 and 5.");
}

TEST(ClassificationForms, BadLimitsKeepTheBoundariesOpen) {
  grapher::ClassSource source{{1, 2, 3, 4}, {1, 2, 3, 4}, "pH"};
  std::vector<float> limits{2};
  RecordingMessages messages;
  ClassLimitsForm form(source, limits, messages);
  // A value equal to a limit belongs to the lower class: with the limit 2, the values 1 and 2 make
  // up the first class, hence 2 members.
  EXPECT_EQ(form.Classes()->item(0)->text(), "Class pH-1   2 members");
  // A refused text must not reach limits: they are written only when accept() succeeds, so {2} is
  // still there afterwards.
  form.Edit()->setText("3 2");
  form.show();
  form.accept();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(messages.shown.back().helpId, 522);
  EXPECT_EQ(limits, std::vector<float>{2});
  form.Edit()->setText("1.5, 3");
  form.accept();
  EXPECT_EQ(limits, (std::vector<float>{1.5f, 3}));
}

TEST(ProjectSettingsForm, RemembersThePageCountsLiveAndCancelChangesNothing) {
  grapher::CProjectSettings settings;
  grapher::SamplesGroup group;
  group.Init(Project(), 1, "few");
  group.SetMembers({1, 2});
  int chosen = -1;
  RecordingMessages messages;
  bool legendTold = false;
  {
    // The first sheet and form are gone at the end of this block, so the page that the second
    // sheet opens on can only come from what the sheet class remembers.
    grapher::ProjectSettingsSheet sheet(settings, Project(), 5, {}, {{&group}, &chosen});
    ProjectSettingsForm form(sheet, messages, [&](bool, int) { legendTold = true; });
    form.Tabs().RequestSelect(grapher::ProjectSettingsSheet::kInclusionRules);
    form.Frame()->Sync();
    form.SampleGroups()->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a user's choice, so the
    // test emits it by hand. Index 1 is the group of samples 1 and 2.
    emit form.SampleGroups()->activated(1);
    EXPECT_EQ(form.SampleCount()->text(), "2");  // judged by weight, limited to the group of two
    form.reject();
  }
  EXPECT_EQ(chosen, -1);
  EXPECT_FALSE(legendTold);
  EXPECT_EQ(grapher::ProjectSettingsSheet::RememberedPage(), grapher::ProjectSettingsSheet::kInclusionRules);

  grapher::ProjectSettingsSheet sheet(settings, Project(), 5, {}, {{&group}, &chosen});
  ProjectSettingsForm form(sheet, messages, [&](bool, int) { legendTold = true; });
  EXPECT_EQ(form.Tabs().Current(), grapher::ProjectSettingsSheet::kInclusionRules);
  form.Tabs().RequestSelect(grapher::ProjectSettingsSheet::kAppearance);
  form.Frame()->Sync();
  form.SectionsWrap()->Edit()->setText("9");
  // Likewise setText() does not emit textEdited(), so the typed change is signalled by hand.
  emit form.SectionsWrap()->Edit()->textEdited("9");
  form.accept();
  EXPECT_EQ(messages.shown.back().text, "Wrap after (sections): please enter a whole number between 1 and 8.");
  EXPECT_FALSE(legendTold);
  form.SectionsWrap()->Edit()->setText("2");
  emit form.SectionsWrap()->Edit()->textEdited("2");
  form.accept();
  EXPECT_TRUE(legendTold);
  EXPECT_TRUE(form.Changed());
  EXPECT_EQ(settings.sectionsWrap, 2);
}

// The range edits typed a character at a time, as a user does: the other end of a range
// follows only once an edit ends, never to a number still being typed.
TEST(ProjectSettingsForm, RangeEndsFollowOnlyWhenAnEditEnds) {
  grapher::CProjectSettings settings;
  RecordingMessages messages;
  grapher::ProjectSettingsSheet sheet(settings, Project(), 5, {}, {});
  ProjectSettingsForm form(sheet, messages, {});
  form.Tabs().RequestSelect(grapher::ProjectSettingsSheet::kInclusionRules);
  form.Frame()->Sync();
  form.show();
  form.activateWindow();
  // Focus and typed keys need an active window, and activation may come later than the call that
  // asks for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Finds an edit by its tip. The null is cast because the returns of a lambda must agree in type.
  auto edit = [&form](const QString& tip) {
    for (SpinEdit* spin : form.findChildren<SpinEdit*>())
      if (spin->toolTip() == tip) return spin->Edit();
    ADD_FAILURE() << tip.toStdString();
    return static_cast<QLineEdit*>(nullptr);
  };
  struct Range {
    QString fromTip, toTip;
    const char *from, *to;
  };
  for (const Range& range :
       {Range{"Minimum weight a species must have to pass (highest weight is set to 100)",
              "Maximum weight a species must have to pass (highest weight is set to 100)", "50", "75"},
        Range{"Minimum weight a sample must have to pass (highest weight is set to 100)",
              "Maximum weight a sample must have to pass (highest weight is set to 100)", "20", "80"}}) {
    QLineEdit* from = edit(range.fromTip);
    QLineEdit* to = edit(range.toTip);
    ASSERT_TRUE(from && to);
    // From is typed before To. While "75" is being typed, the field holds "7" for a moment, which
    // is below the From of 50; a live update would pull From down to 7.
    for (auto [field, text] : {std::pair{from, range.from}, std::pair{to, range.to}}) {
      field->setFocus();
      field->selectAll();
      QTest::keyClicks(field, text);
      QTest::keyClick(field, Qt::Key_Tab);
    }
    EXPECT_EQ(from->text(), range.from);
    EXPECT_EQ(to->text(), range.to);
  }
  // A From typed above To raises To once the edit ends.
  QLineEdit* weightFrom = edit("Minimum weight a species must have to pass (highest weight is set to 100)");
  weightFrom->setFocus();
  weightFrom->selectAll();
  QTest::keyClicks(weightFrom, "90");
  EXPECT_EQ(edit("Maximum weight a species must have to pass (highest weight is set to 100)")->text(), "75");
  QTest::keyClick(weightFrom, Qt::Key_Tab);
  EXPECT_EQ(edit("Maximum weight a species must have to pass (highest weight is set to 100)")->text(), "90");
  form.accept();
  // The settings keep weights as fractions of 100: 90 is stored as 0.9, and 20 and 80 as 0.2 and
  // 0.8.
  EXPECT_EQ(settings.speciesW[0], 0.9f);
  EXPECT_EQ(settings.speciesW[1], 0.9f);
  EXPECT_EQ(settings.sampleW, (std::array<float, 2>{0.2f, 0.8f}));
}
