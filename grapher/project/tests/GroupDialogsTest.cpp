/*
 * Exercises the logic behind the group dialogs without any window: managing a list of sample
 * groups, choosing a rule interval and moving items in and out of a group. Scripted dialogs and an
 * in-memory clipboard stand in for the user, and assertions read the groups, the recorded messages
 * and the project log. One project instance serves the tests that need data, so its log carries
 * over from one test to the next, while groups and messages are built afresh.
 */
#include <gtest/gtest.h>

#include "project/selections/GroupList.h"
#include "project/selections/GroupRuleChoice.h"
#include "project/selections/GroupsManager.h"
#include "project/selections/ObjectListChoice.h"
#include "project/selections/SamplesGroup.h"
#include "project/selections/SelectionDialogs.h"
#include "project/selections/TextClipboard.h"
#include "project/tests/RecordingMessages.h"
#include "project/tests/SolutionProject.h"

using namespace grapher;

namespace {

SolutionProject& GroupProject() {
  static SolutionProject project;
  return project;
}

// Plays a user who always confirms a manual pick with the preset members but cancels every rule
// definition. Changing members between two calls gives the next group different contents.
struct PickingDialogs : SelectionDialogs {
  bool EditMembers(ObjectsList& list, const SelectionProject&) override {
    list.SetMembers(members);
    return true;
  }
  bool DefineGroupByRule(ObjectsGroup&, const SelectionProject&) override { return false; }
  bool PromptText(std::string&, const std::string&, const std::string&) override { return false; }
  bool AskYesNo(const std::string&, int) override { return true; }
  std::vector<int> members{1, 2, 3};
};

struct GroupClipboard : TextClipboard {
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

struct Manager {
  // Members are initialized in declaration order, so manager must stay last: it is handed list,
  // dialogs and messages. The callback captures this, so a copied or moved fixture would still
  // count on the old object.
  Manager() : list(groups, chosen), manager(list, GroupProject(), 1, dialogs, messages, [this] { ++modified; }) {}
  std::vector<std::unique_ptr<SamplesGroup>> groups;
  int chosen = -1;
  GroupListOf<SamplesGroup> list;
  PickingDialogs dialogs;
  RecordingMessages messages;
  int modified = 0;
  GroupsManager manager;
};

}  // namespace

TEST(GroupsManager, OperationsNeedTheirNumberOfSelectedGroups) {
  using M = GroupsManager;
  struct Case {
    M::Operation operation;
    bool one, two;
  };
  // Each row gives the expected state with one and with two groups selected. Combining needs a
  // second group, while operations on a single group's definition, name or text are off as soon as
  // two are selected.
  const Case cases[] = {{M::kOverlap, false, true},      {M::kUnion, false, true},   {M::kComplement, true, false},
                        {M::kModifyByRule, true, false}, {M::kModifyManually, true, false},
                        {M::kRename, true, false},       {M::kCopy, true, false},    {M::kDelete, true, true},
                        {M::kPaste, true, true},         {M::kBySelection, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(M::IsEnabled(c.operation, 1), c.one) << c.operation;
    EXPECT_EQ(M::IsEnabled(c.operation, 2), c.two) << c.operation;
  }
  EXPECT_FALSE(M::IsEnabled(M::kDelete, 0));
}

TEST(GroupsManager, NewGroupsAreNamedCombinedAndDeletionKeepsTheChoiceOnItsGroup) {
  Manager m;
  EXPECT_EQ(m.manager.Caption(), "Sample Groups Manager");
  // Create returns the index of the new group, so the three calls must give 0, 1 and 2. The
  // suggested name counts one past the present size, hence 4.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(m.manager.Create(GroupsManager::kBySelection, {}), i);
  EXPECT_EQ(m.manager.NewGroupName(), "Group of samples 4");
  // From here picks give {3, 4}, so with group 0 holding {1, 2, 3} the overlap is {3} and the
  // union {1, 2, 3, 4}.
  m.dialogs.members = {3, 4};
  const int second = m.manager.Create(GroupsManager::kBySelection, {});
  EXPECT_EQ(m.manager.Create(GroupsManager::kOverlap, {0, second}), 4);
  EXPECT_EQ(m.groups[4]->GetMembers(), std::vector<int>{3});
  EXPECT_EQ(m.manager.Create(GroupsManager::kUnion, {0, second}), 5);
  EXPECT_EQ(m.groups[5]->GetMembers(), (std::vector<int>{1, 2, 3, 4}));
  // An overlap of a single group is refused with -1 and leaves the list as it was.
  EXPECT_EQ(m.manager.Create(GroupsManager::kOverlap, {0}), -1);
  EXPECT_EQ(m.manager.MemberCountText({5}), "4");
  // With two groups selected there is no single count to show, so the text is one blank.
  EXPECT_EQ(m.manager.MemberCountText({4, 5}), " ");
  EXPECT_EQ(m.manager.Create(GroupsManager::kByRule, {}), -1);  // cancelled: nothing added
  // Three first picks, the second pick, the overlap and the union make six; the refused and the
  // cancelled calls added none.
  EXPECT_EQ(m.groups.size(), 6u);

  // The choice follows its group when others go, and only its own deletion lifts it, in the log.
  struct Case {
    int chosen;
    std::vector<int> deleted;
    int after;
    bool logged;
  };
  // In the second case, deleting 1 and 4 moves chosen group 3 down by one, to 2, because only
  // index 1 lies before it. In the third, the chosen group itself goes, so the result is -1
  // whatever else is deleted.
  for (const Case& c : {Case{2, {2}, -1, true}, Case{3, {1, 4}, 2, false}, Case{3, {0, 1, 3}, -1, true},
                        Case{1, {2}, 1, false}, Case{-1, {0}, -1, false}}) {
    Manager fresh;
    for (int i = 0; i < 5; ++i) fresh.manager.Create(GroupsManager::kBySelection, {});
    const std::string name = "Group of samples " + std::to_string(c.chosen + 1);
    // The log belongs to the shared project and may already hold lines, so only the growth is
    // compared.
    const std::size_t logged = GroupProject().log.lines.size();
    fresh.chosen = c.chosen;
    ASSERT_TRUE(fresh.manager.Delete(c.deleted));
    EXPECT_EQ(fresh.chosen, c.after) << c.chosen;
    if (c.after >= 0) {
      EXPECT_EQ(fresh.groups[static_cast<std::size_t>(c.after)]->GetName(), name);
    }
    EXPECT_EQ(fresh.groups.size(), 5 - c.deleted.size());
    ASSERT_EQ(GroupProject().log.lines.size(), logged + (c.logged ? 1 : 0)) << c.chosen;
    if (c.logged) {
      EXPECT_EQ(GroupProject().log.lines.back(),
                "3:The group \"" + name + "\" that diagrams were limited to was deleted: diagrams now show all samples\r\n");
    }
  }
}

TEST(GroupsManager, ClipboardTextRoundTripsAndShortTextIsRefusedUnread) {
  Manager m;
  m.manager.Create(GroupsManager::kBySelection, {});
  GroupClipboard clipboard;
  ASSERT_TRUE(m.manager.Copy(0, clipboard));
  EXPECT_EQ(m.messages.shown.back().helpId, 595);
  // A paste appends a new group and returns its index, here 1, next to the copied group 0.
  EXPECT_EQ(m.manager.Paste(clipboard), 1);
  EXPECT_EQ(m.groups[1]->GetMembers(), m.groups[0]->GetMembers());
  for (const char* bad : {"1\r\nab", "1\r\nnot a group\r\n"}) {
    clipboard.text = bad;
    EXPECT_EQ(m.manager.Paste(clipboard), -1);
    EXPECT_EQ(m.messages.shown.back().text, "No valid group definition is available on Clipboard!");
    EXPECT_EQ(m.messages.shown.back().helpId, 598);
  }
  // Neither refused paste left a partly read group behind.
  EXPECT_EQ(m.groups.size(), 2u);
}

TEST(GroupRuleChoice, IntervalListsPassingItemsAndStoresThem) {
  SamplesGroup group;
  group.Init(GroupProject(), 1, "g");
  GroupRuleChoice choice(group, GroupProject());
  choice.SelectRule(21);  // scores on the first axis
  // Selecting a rule presets the interval to its full range, so every item passes at first and
  // this text is the upper end.
  const std::string top = choice.ToText();
  ASSERT_FALSE(choice.Passing().empty());
  const std::size_t all = GroupProject().Items(1).size();
  EXPECT_EQ(choice.Passing().size(), all);
  EXPECT_NE(choice.RangeText().find(" to "), std::string::npos);

  choice.SetInterval("1", "0");  // FROM above TO
  EXPECT_EQ(choice.PassCountText(), "0 ");
  std::string message;
  // An interval that nothing passes is still a valid definition: the rule is kept and the group
  // becomes empty.
  ASSERT_TRUE(choice.Store(message));
  EXPECT_EQ(group.GetDefinition(), 21);
  EXPECT_EQ(group.GetCount(), 0);

  choice.SetInterval("0", top);
  ASSERT_TRUE(choice.Store(message));
  // The expected count comes straight from the axis scores. Only the lower bound may cut here, so
  // the text of the upper end must read back without dropping the highest score.
  const std::vector<float> scores = GroupProject().Axis(SolInfo::kSamp, 0);
  int positive = 0;
  for (float s : scores) positive += s >= 0 ? 1 : 0;
  EXPECT_EQ(group.GetCount(), positive);

  // Reopened, the stored interval shows; another rule brings its full range.
  GroupRuleChoice again(group, GroupProject());
  EXPECT_EQ(again.GetRule(), 21);
  EXPECT_EQ(again.FromText(), "0");
  again.SelectRule(22);
  EXPECT_NE(again.FromText(), "0");
  // A bound that is not a number makes Store fail.
  again.SetInterval("x", "1");
  EXPECT_FALSE(again.Store(message));
}

TEST(GroupRuleChoice, VariableRulesOfferTheDataVariables) {
  SamplesGroup group;
  group.Init(GroupProject(), 1, "g");
  GroupRuleChoice choice(group, GroupProject());
  ASSERT_TRUE(choice.IsApplicable(15));
  choice.SelectRule(15);
  EXPECT_EQ(choice.VariableKind(), "env.variable");
  ASSERT_FALSE(choice.Variables().empty());
  // Selecting a variable rule preselects the first variable offered; the second of each pair is
  // the id that Store puts in the group.
  EXPECT_EQ(choice.GetVariable(), choice.Variables().front().second);
  std::string message;
  ASSERT_TRUE(choice.Store(message));
  EXPECT_EQ(group.GetRuleVariableId(), choice.Variables().front().second);
  EXPECT_EQ(GroupRuleChoice::RuleText(6), "fit on second ordin. axis");
  EXPECT_EQ(GroupRuleChoice::RuleText(24), "scores on fourth ordin. axis");
}

TEST(ObjectListChoice, EntriesSplitByMembershipAndMove) {
  SamplesGroup group;
  group.Init(GroupProject(), 1, "g");
  group.SetMembers({2});
  ObjectListChoice choice({1, 2, 3}, {"a", "b", "c"}, group);
  ASSERT_EQ(choice.Selection().size(), 1u);
  // The entry shows the item number padded to two characters, then its label.
  EXPECT_EQ(choice.Selection()[0].text, "[ 2] b");
  choice.Select({});
  EXPECT_EQ(choice.Pool().size(), 2u);
  // Arguments are positions in the pool, not item numbers: the pool holds items 1 and 3, so 1 and
  // 0 move both. Members still come out in item order, whatever the order of the positions.
  choice.Select({1, 0});
  EXPECT_TRUE(choice.Pool().empty());
  EXPECT_EQ(choice.Members(), (std::vector<int>{1, 2, 3}));
  // Position 0 of the selection is item 1, which goes back to the pool.
  choice.Deselect({0});
  EXPECT_EQ(choice.Members(), (std::vector<int>{2, 3}));
}
