/*
 * Checks the logic behind the classification dialogs without opening a window: reading typed
 * limits, editing classes by hand, managing a list of classifications and classifying from project
 * data. Scripted dialogs supply the user's answers, recorded messages show what the user would
 * have been told, and an in-memory clipboard carries text from copy to paste. The manager works on
 * a list and a used index owned by the test, so its effects are read from those variables. The
 * manager and data tests share one project, built on first use.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "project/selections/ClassificationsManager.h"
#include "project/selections/ClassifyFromData.h"
#include "project/selections/ClassLimits.h"
#include "project/selections/ManualClassification.h"
#include "project/selections/SamplesGroup.h"
#include "project/selections/TextPieces.h"
#include "project/selections/TextClipboard.h"
#include "project/tests/RecordingMessages.h"
#include "project/tests/SolutionProject.h"
#include "testing/DesktopLocale.h"

using namespace grapher;

namespace {

// Keeps the clipboard in memory. PutText marks it as held, and GetText reports that mark, so a
// test that replaces the text directly after a copy still offers a filled clipboard.
struct ClassClipboard : TextClipboard {
  bool GetText(std::string& out) override {
    out = text;
    return held;
  }
  bool PutText(const std::string& in) override {
    text = in;
    held = true;
    return true;
  }
  std::string text;
  bool held = false;
};

// Six items in six classes "A".."F", item i in class i.
ManualClassification SixClasses() {
  // Classes() is written by index, so the item count must be set before the loop for the six
  // entries to exist.
  CClassInfo classes;
  classes.SetItemCount(6);
  classes.SetClassCountField(6);
  classes.ClassNames() = {"A", "B", "C", "D", "E", "F"};
  for (int i = 0; i < 6; ++i) classes.Classes()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  return ManualClassification(classes);
}

}  // namespace

TEST(ClassLimits, TypedLimitsAreReadCheckedOrRefused) {
  struct Case {
    const char* text;
    std::vector<float> limits;
    int helpId;
  };
  // Blanks, tabs and commas separate limits, and a run of them counts as one separator. Reading
  // stops at the first bad limit and keeps those before it: "1, two, 3" leaves {1}. Limits must
  // rise strictly, so "2 2" fails just as "3 2" does. Against the range 0 to 10, -1 and 11 get
  // different help ids, while 1e39, too large for a float, is refused as no number. Empty text is
  // accepted and gives no limits.
  const Case cases[] = {
      {"1, 2,, 3", {1, 2, 3}, 0},
      {"1\t2  3", {1, 2, 3}, 0},
      {"1, two, 3", {1}, 519},
      {"3 2", {3}, 522},
      {"2 2", {2}, 522},
      {"-1", {}, 520},
      {"11", {}, 521},
      {"", {}, 0},
      // A typed limit is read as every typed number is: whole, the minus sign U+2212 taken.
      {"1 2x 3", {1}, 519},
      {"\xE2\x88\x92" "1", {}, 520},
      {"1e39", {}, 519},
  };
  for (const Case& c : cases) {
    const LimitsParse parse = ParseClassLimits(c.text, 0, 10);
    EXPECT_EQ(parse.limits, c.limits) << c.text;
    EXPECT_EQ(parse.helpId, c.helpId) << c.text;
  }
  EXPECT_EQ(ParseClassLimits("1, two, 3", 0, 10).message, "Incorrect number specified as threshold:\r\n  \"two\"");
  // The message names the offending limit first and then the one before it, both with six
  // decimals.
  EXPECT_EQ(ParseClassLimits("3 2", 0, 10).message,
            "Boundary values do not represent ascending sequence\r\n (e.g. 2.000000 after 3.000000)");
}

// The limits typed are one column: where the desktop's point groups digits, limits whose points
// may all group digits are refused naming both readings, and a limit that only a decimal point
// explains tells how the others read.
TEST(ClassLimits, APointThatMayGroupDigitsIsReadOnlyWhereAnotherLimitTells) {
  struct Case {
    const char* language;
    const char* text;
    std::vector<float> limits;
    std::string message;
  };
  // The limits are judged together before they are kept: in the refused case even the unambiguous
  // leading 1 is dropped, unlike the 1 in "1, two, 3". In the second case 0.5 has one digit after
  // its point, which cannot be a group of three, so 1.500 reads as 1.5.
  const Case cases[] = {
      {"de_DE", "1 1.500 2.250", {},
       "Incorrect number specified as threshold:\r\n  \"1.500\" could be 1.5 (a decimal point) or 1500 (a point "
       "grouping digits, as this desktop writes numbers): write 1.5 or 1500."},
      {"de_DE", "0.5 1.500 2.250", {0.5f, 1.5f, 2.25f}, ""},
      {"en_US", "1 1.500 2.250", {1, 1.5f, 2.25f}, ""},
  };
  for (const Case& c : cases) {
    const platformtest::DesktopLocale desktop(c.language);
    // GTEST_SKIP returns from the test body, so a machine that lacks one locale also leaves the
    // later cases unrun.
    if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
    const LimitsParse parse = ParseClassLimits(c.text, 0, 10);
    EXPECT_EQ(parse.limits, c.limits) << c.language << " " << c.text;
    EXPECT_EQ(parse.message, c.message) << c.language << " " << c.text;
  }
}

// An item number in a pasted group or classification is a whole number as written: where the
// desktop's point groups digits, "1.000" is none, as it may be 1000.
TEST(TextPieces, AnItemNumberThatMayBeGroupedIsNone) {
  // An empty optional stands for "no number", which differs from a number that was read as 0.
  for (const auto& [language, read] : {std::pair{"de_DE", std::optional<long>()}, std::pair{"en_US", std::optional<long>(1)}}) {
    const platformtest::DesktopLocale desktop(language);
    if (desktop.missing()) GTEST_SKIP() << *desktop.missing();
    EXPECT_EQ(PieceNumber("1.000"), read) << language;
    EXPECT_EQ(PieceNumber(" 12 "), 12) << language;
  }
}

// The 62 limits kept would bound 63 classes, the same number MaxIntervals gives below. The
// warningOnly flag tells this case, where the limits remain usable, from a refusal.
TEST(ClassLimits, MoreThan62LimitsKeepTheFirst62WithAWarning) {
  std::string text;
  for (int i = 1; i <= 64; ++i) text += std::to_string(i) + " ";
  const LimitsParse parse = ParseClassLimits(text, 0, 100);
  EXPECT_EQ(parse.limits.size(), 62u);
  EXPECT_EQ(parse.helpId, 518);
  EXPECT_TRUE(parse.warningOnly);
}

TEST(ClassLimits, ProposedIntervalsAndClassListing) {
  // The second argument raises the proposal only so far: with 40 as the first, 3, 9 and 400 give
  // 2, 3 and 4. With 3 as the first, even 400 gives 3.
  EXPECT_EQ(ProposedIntervals(40, 9), 3);
  EXPECT_EQ(ProposedIntervals(40, 3), 2);
  EXPECT_EQ(ProposedIntervals(40, 400), 4);
  EXPECT_EQ(ProposedIntervals(3, 400), 3);
  EXPECT_EQ(MaxIntervals(100), 63);
  // The two blanks between limits are a form ParseClassLimits accepts, so the listed text can be
  // read back.
  EXPECT_EQ(LimitsText({1.5f, 2}), "1.5  2");
  // A value equal to a limit belongs to the class below it: 1 and 2 fall in the first class, 2.5
  // and 3 in the second.
  EXPECT_EQ(ClassListing({1, 2, 2.5f, 3}, {2}, "pH"),
            (std::vector<std::string>{"Class pH-1   2 members", "Class pH-2   2 members"}));
  EXPECT_EQ(ClassListing({1}, {}, "pH"), std::vector<std::string>{"NO CLASSES"});
}

TEST(ManualClassification, MergingClasses245OfSixRenumbersTheRest) {
  ManualClassification work = SixClasses();
  // Merge takes zero-based positions in any order. Here B, D and E join at the lowest of them,
  // position 1; C stays at 2 and F moves from 5 to 3, so item 5 now carries class 3.
  ASSERT_TRUE(work.Merge({4, 1, 3}));
  EXPECT_EQ(work.GetNames(), (std::vector<std::string>{"A", "Merged Classes", "C", "F"}));
  EXPECT_EQ(work.GetItemClasses(), (std::vector<std::uint8_t>{0, 1, 2, 1, 1, 3}));
  // Merging needs at least two classes.
  EXPECT_FALSE(work.Merge({2}));
}

TEST(ManualClassification, AddDeleteAndApply) {
  CClassInfo classes;
  classes.SetItemCount(3);
  ManualClassification work(classes);
  EXPECT_EQ(work.GetClassCount(), 0);
  EXPECT_EQ(work.UnclassifiedCount(), 3);
  EXPECT_EQ(work.ProposedName(), "Class 1");
  // A working copy holds up to 64 classes, and equal names are accepted.
  for (int k = 0; k < 64; ++k) ASSERT_TRUE(work.AddClass("c"));
  EXPECT_FALSE(work.CanAdd());
  EXPECT_FALSE(work.AddClass("one too many"));
  work.Reset();

  // k = 0 is accepted and gives one class holding every item.
  std::string message;
  ASSERT_TRUE(work.Apply(classes, message));
  EXPECT_EQ(classes.GetClassCount(), 1);
  EXPECT_EQ(classes.GetClasses(), (std::vector<std::uint8_t>{0, 0, 0}));

  // Applying without classes filled the target but added none to the working copy, so x, y and z
  // become classes 0, 1 and 2.
  work.AddClass("x");
  work.AddClass("y");
  work.AddClass("z");
  // Item positions are zero-based too. Item 0 goes to x and item 1 to z, which leaves item 2 as
  // the one unclassified item that makes Apply refuse.
  work.SetMembers(0, {0});
  work.SetMembers(2, {1});
  EXPECT_FALSE(work.Apply(classes, message));
  EXPECT_EQ(message, "Cannot apply classification - 1 items not classified");
  EXPECT_EQ(work.DeleteClass(2), 1);  // the last of three: the second is selected
  EXPECT_EQ(work.DeleteClass(0), 0);  // the first: the new first
  EXPECT_EQ(work.GetNames(), std::vector<std::string>{"y"});
  // Deleting z and x left their items without a class, so the three items must be assigned to y
  // before Apply accepts.
  work.SetMembers(0, {0, 1, 2});
  ASSERT_TRUE(work.Apply(classes, message));
  EXPECT_EQ(classes.GetClassCount(), 1);
}

TEST(ManualClassification, WorkingCopyKeepsTheClassesAndLargeSetsListNamesOnly) {
  ManualClassification work = SixClasses();
  work.DeleteClass(1);
  // 255 marks an item without a class. The classes after the deleted one move down by one, so item
  // 2 goes from class 2 to 1.
  EXPECT_EQ(work.GetItemClasses(), (std::vector<std::uint8_t>{0, 255, 1, 2, 3, 4}));
  CClassInfo big;
  big.SetItemCount(2000);
  EXPECT_TRUE(ManualClassification(big).ListsMembers());
  big.SetItemCount(2001);
  EXPECT_FALSE(ManualClassification(big).ListsMembers());
}

TEST(ClassCaptions, NamesAreCutAndIndicesPadded) {
  // Members captions keep 14 characters and rename titles 16; a longer name is cut there and gets
  // three dots.
  EXPECT_EQ(ClassMembersCaption("fourteen chars"), "\"fourteen chars\"");
  EXPECT_EQ(ClassMembersCaption("fifteen chars!!"), "\"fifteen chars!...\"");
  EXPECT_EQ(RenameClassTitle("a name of sixteen"), "Rename class \"a name of sixtee...\"");
  EXPECT_EQ(IndexThenLabel("Abc", 7, 99), "[ 7] Abc");
  EXPECT_EQ(IndexThenLabel("Abc", 7, 100), "[  7] Abc");
  // The third argument sets the padding: 99 gives width 2 and 100 gives width 3, but 1000 gives
  // width 5, not 4.
  EXPECT_EQ(IndexThenLabel("Abc", 7, 1000), "[    7] Abc");
  EXPECT_EQ(LabelThenIndex("Abc", 7, 100), "Abc [  7]");
}

namespace {

// Answers for the user: ok set to false plays Cancel. The two classify calls leave the CClassInfo
// as it was, and ChooseGroup picks the first group, or -1 on Cancel.
struct ScriptedClassDialogs : ClassificationDialogs {
  bool ClassifyFromData(CClassInfo&, int) override { return ok; }
  bool ClassifyByHand(CClassInfo&, const std::vector<std::string>&) override { return ok; }
  int ChooseGroup(const std::vector<std::string>&) override { return ok ? 0 : -1; }
  bool PromptText(std::string& text, const std::string&, const std::string&) override {
    text = "renamed";
    return ok;
  }
  bool ok = true;
};

// Built at the first call and shared by later tests in the same process, so a test that changed it
// would affect those after it.
SolutionProject& ClassProject() {
  static SolutionProject project;
  return project;
}

}  // namespace

TEST(ClassificationsManager, DeletingMovesTheUsedIndexAndPasteRefusesShortOrBadText) {
  ClassificationsManager::List list;
  int current = -1;
  ScriptedClassDialogs dialogs;
  RecordingMessages messages;
  int modified = 0;
  // The braces pass no groups, which is why creating from a group is unavailable below. The
  // callback counts the reported modifications.
  ClassificationsManager manager(list, current, 1, ClassProject(), {}, false, dialogs, messages, [&] { ++modified; });
  EXPECT_EQ(manager.Caption(), "Available Classifications of Samples");
  EXPECT_TRUE(manager.CanCreateFromData());
  EXPECT_FALSE(manager.CanCreateFromGroup());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(manager.OnNewSelect());
  EXPECT_EQ(manager.Names()[2], "New classification");

  manager.Select(2);
  manager.SetUsed(true);
  manager.Select(0);
  ASSERT_TRUE(manager.OnDelete());
  EXPECT_EQ(current, 1);  // one listed before it: the same one stays in use
  manager.Select(1);
  // This deletes the classification in use, so the index falls back to -1 rather than passing to
  // the one remaining.
  ASSERT_TRUE(manager.OnDelete());
  EXPECT_EQ(current, -1);
  EXPECT_GT(modified, 0);

  ClassClipboard clipboard;
  manager.Select(0);
  ASSERT_TRUE(manager.OnCopy(clipboard));
  EXPECT_EQ(messages.shown.back().helpId, 525);
  ASSERT_TRUE(manager.OnPaste(clipboard));
  EXPECT_EQ(list.size(), 2u);

  // The first text has seven characters and fails as too short. The second is long enough but does
  // not read as a classification, so the two end in different messages. The clipboard is still
  // held from the copy, so it is the text that gets refused.
  for (const char* bad : {"1234567", "12345678 not a classification"}) {
    clipboard.text = bad;
    EXPECT_FALSE(manager.OnPaste(clipboard));
  }
  EXPECT_EQ(messages.shown[messages.shown.size() - 2].text, "No classification is available in Clipboard!");
  EXPECT_EQ(messages.shown.back().helpId, 529);
  EXPECT_EQ(list.size(), 2u);
}

TEST(ClassificationsManager, NewFromGroupAddsItsClassificationAndLeavesTheUsedOneAsItWas) {
  // The manager receives a pointer to this group, so the group is declared first and outlives it.
  SamplesGroup wet;
  ASSERT_TRUE(wet.Init(ClassProject(), 1, "wet"));
  wet.SetMembers({1, 2});
  ClassificationsManager::List list;
  int current = -1;
  ScriptedClassDialogs dialogs;
  RecordingMessages messages;
  ClassificationsManager manager(list, current, 1, ClassProject(), {&wet}, false, dialogs, messages, [] {});
  ASSERT_TRUE(manager.CanCreateFromGroup());

  ASSERT_TRUE(manager.OnNewFromGroup());  // none in use stays none
  EXPECT_EQ(current, -1);
  // No Select call is needed, since the classification just added is the selected one.
  manager.SetUsed(true);
  ASSERT_TRUE(manager.OnNewFromGroup());  // the first stays in use; the new one is selected
  EXPECT_EQ(current, 0);
  EXPECT_EQ(manager.GetSelected(), 1);
  EXPECT_FALSE(manager.IsUsed());
  EXPECT_EQ(manager.Names(), (std::vector<std::string>{"Group \"wet\"", "Group \"wet\""}));

  dialogs.ok = false;  // Cancel in the choice of a group
  EXPECT_FALSE(manager.OnNewFromGroup());
  EXPECT_EQ(list.size(), 2u);
}

TEST(ClassifyFromData, EnvironmentalVariableIntoFourIntervals) {
  ClassifyFromDataDlg dialog(ClassProject(), 1, nullptr, nullptr);
  std::string message;
  EXPECT_EQ(dialog.CaptionText(), "No variable selected!");
  EXPECT_FALSE(dialog.IsEnabled(ClassifyFromDataDlg::kSameLength));
  // The node is looked up by heading, so the test does not depend on the order of the tree. If
  // none matches, -1 stops the test before it is used as an index.
  int node = -1;
  for (std::size_t n = 0; n < dialog.Nodes().size(); ++n)
    if (dialog.Nodes()[n].heading == "Environmental data") node = static_cast<int>(n);
  ASSERT_GE(node, 0);
  ASSERT_TRUE(dialog.Choose({{node, 0}}, message));
  EXPECT_EQ(dialog.CaptionText(), "Selected variable properties:");
  EXPECT_EQ(dialog.MissingText(), "0");
  ASSERT_TRUE(dialog.IsEnabled(ClassifyFromDataDlg::kSameLength));
  dialog.SetStrategy(ClassifyFromDataDlg::kSameLength);
  CClassInfo classes;
  RecordingMessages messages;
  int offered = 0;
  // Create asks twice: the first callback may change the proposed number of intervals, here to 4,
  // and the second may change or refuse the limits.
  ASSERT_TRUE(dialog.Create(
      classes,
      [&](int& intervals, int, int) {
        offered = intervals;
        intervals = 4;
        return true;
      },
      [](std::vector<float>&) { return true; }, messages));
  EXPECT_GE(offered, 2);
  // Four intervals can give fewer classes, because an interval that no sample falls in makes no
  // class.
  EXPECT_LE(classes.GetClassCount(), 4);
  EXPECT_GE(classes.GetClassCount(), 2);
  EXPECT_EQ(classes.GetItemCount(), static_cast<int>(ClassProject().Items(1).size()));

  // Several variables must all be dummies: Moisture and SoilDpth are not; the last two are.
  EXPECT_FALSE(dialog.Choose({{node, 0}, {node, 1}}, message));
  EXPECT_EQ(message, "Selected variables are not dummy variables\r\n (with values 0 or 1)!");
  // A refused choice also clears the earlier valid one.
  EXPECT_FALSE(dialog.HasChoice());
  const int last = static_cast<int>(dialog.Nodes()[static_cast<std::size_t>(node)].variables.size()) - 1;
  ASSERT_TRUE(dialog.Choose({{node, last - 1}, {node, last}}, message));
  EXPECT_EQ(dialog.CaptionText(), "2 nominal variables selected");
  // Choosing several dummies replaces the strategy set earlier, and the strategies for a single
  // variable become unavailable.
  EXPECT_EQ(dialog.GetStrategy(), ClassifyFromDataDlg::kDummies);
  EXPECT_FALSE(dialog.IsEnabled(ClassifyFromDataDlg::kAllDistinct));
}
