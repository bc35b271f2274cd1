/*
 * Checks sample and species groups themselves: their member lists, masks, combinations, text and
 * binary forms, and the values that rules compute from a solution. Groups are filled through
 * scripted dialogs or directly, then compared with literals or with figures taken independently
 * from the project's data. The project is one static object, so a test that reads its log clears
 * it first, and one that changes a setting has to put it back.
 */
#include <gtest/gtest.h>

#include "project/archive/Archive.h"
#include "project/selections/ClassInfo.h"
#include "project/selections/GroupRules.h"
#include "project/selections/SamplesGroup.h"
#include "project/selections/SelectionDialogs.h"
#include "project/selections/SpeciesGroup.h"
#include "project/tests/RecordingLog.h"
#include "project/tests/SolutionProject.h"

using namespace grapher;

namespace {

// Answers each dialog from preset fields and keeps the last question in asked, so a test can check
// the wording as well as the outcome. The yes field answers questions, while ok decides whether a
// dialog counts as confirmed.
struct ScriptedDialogs : SelectionDialogs {
  bool EditMembers(ObjectsList& list, const SelectionProject&) override {
    list.SetMembers(members);
    return ok;
  }
  bool DefineGroupByRule(ObjectsGroup&, const SelectionProject&) override { return ok; }
  bool PromptText(std::string& text, const std::string& prompt, const std::string&) override {
    asked = prompt;
    text = newText;
    return ok;
  }
  bool AskYesNo(const std::string& text, int) override {
    asked = text;
    return yes;
  }
  std::vector<int> members;
  std::string newText;
  std::string asked;
  bool ok = true;
  bool yes = true;
};

SolutionProject& Project() {
  static SolutionProject project;
  return project;
}

// Builds a group by the manual route, through SelectMembers, so it has a definition and can be
// exported. The members keep the order given here, and the name "g" reappears in the exported
// text.
SamplesGroup SamplesGroupOf(const std::vector<int>& members) {
  SamplesGroup group;
  group.Init(Project(), 1, "g");
  ScriptedDialogs dialogs;
  dialogs.members = members;
  group.SelectMembers(Project(), dialogs);
  return group;
}

}  // namespace

TEST(Groups, ListsMasksAndCombinations) {
  SamplesGroup group = SamplesGroupOf({3, 12});
  std::vector<std::uint8_t> mask;
  // The length goes in as a minimum and comes back enlarged if a member lies beyond it: 10 becomes
  // 12 for member 12. Item numbers start at 1, so member 3 sets mask[2] and member 12 sets
  // mask[11].
  int length = 10;
  ASSERT_TRUE(group.GetMask(mask, length));
  EXPECT_EQ(length, 12);
  ASSERT_EQ(mask.size(), 12u);
  EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 2);
  EXPECT_EQ(mask[2], 1);
  EXPECT_EQ(mask[11], 1);

  SamplesGroup empty;
  empty.Init(Project(), 1, "none");
  SamplesGroup combined;
  combined.Init(Project(), 1, "c");
  // Mode 1 keeps the common members, so an empty partner leaves nothing. Mode 2 below joins both
  // groups and sorts the result, turning 7, 2, 5 into 2, 5, 7.
  combined.Combine(SamplesGroupOf({7, 2, 5}), empty, 1);
  EXPECT_TRUE(combined.GetMembers().empty());
  combined.Combine(SamplesGroupOf({7, 2, 5}), empty, 2);
  EXPECT_EQ(combined.GetMembers(), (std::vector<int>{2, 5, 7}));
  EXPECT_EQ(combined.GetDefinition(), 1);
  // The complement of an empty group is every sample of the project.
  combined.SetComplement(Project(), empty);
  EXPECT_EQ(combined.GetMembers(), Project().Items(SolInfo::kSamp));
  // Two of the 30 samples are taken out, leaving 28 that start at 2.
  combined.SetComplement(Project(), SamplesGroupOf({1, 30}));
  EXPECT_EQ(combined.GetCount(), 28);
  EXPECT_EQ(combined.GetMembers().front(), 2);
}

TEST(Groups, SelectRenameAndCaptions) {
  SpeciesGroup group;
  ASSERT_TRUE(group.Init(Project(), 0, "g"));
  EXPECT_EQ(group.GetTitle(), "Group of species");
  EXPECT_EQ(group.GetPrompt(), "Select species to become group members");
  EXPECT_EQ(group.GetSelectedHeading(), "Selected species");
  EXPECT_EQ(group.GetLabelsVarId(), Project().sol.speciesLabelsId);
  // Rule 21 works on axis scores and needs no variable, so the variable id reads -1.
  group.SetRuleDefinition(21, 0, 1, 5, {1, 2});
  EXPECT_EQ(group.GetRuleVariableId(), -1);
  ScriptedDialogs dialogs;
  // Picking members by hand would replace the rule, so the user is asked first. A "no" makes
  // SelectMembers fail with definition 21 intact; a "yes" turns it into 1, a plain list.
  dialogs.yes = false;
  EXPECT_FALSE(group.SelectMembers(Project(), dialogs));
  EXPECT_EQ(group.GetDefinition(), 21);
  dialogs.yes = true;
  dialogs.members = {4};
  EXPECT_TRUE(group.SelectMembers(Project(), dialogs));
  EXPECT_EQ(group.GetDefinition(), 1);
  dialogs.newText = "Wet species";
  EXPECT_TRUE(group.Rename(dialogs));
  EXPECT_EQ(dialogs.asked, "Enter the new group name:");
  EXPECT_EQ(group.GetName(), "Wet species");
  // The second argument is the item kind, 0 for species and 1 for samples in these tests; 2 is
  // refused.
  EXPECT_FALSE(SpeciesGroup().Init(Project(), 2, "x"));
}

TEST(Groups, TextFormRoundTripsAndImportFaults) {
  RecordingLog& log = Project().log;
  log.lines.clear();
  SamplesGroup group = SamplesGroupOf({4, 2, 9});
  std::string text;
  ASSERT_TRUE(group.ExportText(text));
  // One field per line: item kind, name, member count, then the members in their stored order, not
  // sorted.
  EXPECT_EQ(text, "1\r\ng\r\n3\r\n4\r\n2\r\n9\r\n");
  SamplesGroup back;
  back.Init(Project(), 1, "");
  ASSERT_TRUE(back.ImportText(Project(), text));
  std::string again;
  ASSERT_TRUE(back.ExportText(again));
  EXPECT_EQ(again, text);
  // A group that was never defined has nothing to export, so the call fails.
  EXPECT_FALSE(SamplesGroup().ExportText(text));  // definition 0

  // Each text breaks one expectation of the reader and is paired with the exact log line. Among
  // them are a kind other than samples, a name of 128 characters, item 4 listed twice, and a count
  // line with words after the number.
  const struct {
    std::string text;
    const char* message;
  } faults[] = {
      {"1\r\ng\r\n0", "4:Group definition read error: too short text\r\n"},
      {"1\r\n\r\n\r\n12\r\n", "4:Error reading group definition: incorrect format\r\n"},
      {"0\r\ng\r\n1\r\n4\r\n", "4:Group read error: incorrect item type\r\n"},
      {"1\r\n" + std::string(128, 'n') + "\r\n1\r\n4\r\n", "4:Group read error: too long name\r\n"},
      {"1\r\ng\r\n2\r\n4\r\n4\r\n", "4:Error reading group definition: incorrect format\r\n"},
      // An item number is a piece that is wholly one: "4b" is no item 4, "3.5" no item 3.
      {"1\r\ng\r\n2\r\n4b\r\n5\r\n", "4:Error reading group definition: incorrect format\r\n"},
      {"1\r\ng\r\n2\r\n3.5\r\n5\r\n", "4:Error reading group definition: incorrect format\r\n"},
      {"1\r\ng\r\n2 items\r\n4\r\n5\r\n", "4:Error reading group definition: incorrect format\r\n"},
  };
  for (const auto& f : faults) {
    // Clearing before each case lets the test require exactly one line, so a fault is reported
    // once and not again by a later step.
    log.lines.clear();
    SamplesGroup target;
    target.Init(Project(), 1, "");
    EXPECT_FALSE(target.ImportText(Project(), f.text)) << f.text;
    ASSERT_EQ(log.lines.size(), 1u) << f.text;
    EXPECT_EQ(log.lines[0], f.message);
  }
  log.lines.clear();
  SamplesGroup partial;
  partial.Init(Project(), 1, "");
  // A well-formed number that the project lacks is no format fault: 99 is logged and skipped, and
  // the import succeeds with 5 alone.
  ASSERT_TRUE(partial.ImportText(Project(), "1\r\nmine\r\n2\r\n99\r\n5\r\n"));
  EXPECT_EQ(partial.GetMembers(), std::vector<int>{5});
  EXPECT_EQ(log.lines.at(0), "3:Importing group \"mine\": index 99 absent in this project\r\n");
}

TEST(Groups, ClassificationOfMembersAndStoredForm) {
  SamplesGroup group = SamplesGroupOf({1, 2});
  group.Init(Project(), 1, std::string(24, 'a'));
  group.SetMembers({1, 2});
  auto classes = group.CreateClassification(Project());
  ASSERT_TRUE(classes);
  EXPECT_EQ(classes->GetName(), "Group \"" + std::string(24, 'a') + "\"");
  EXPECT_EQ(classes->GetClassNames(), (std::vector<std::string>{"Members", "Non-members"}));
  // Classes are indexed by sample position from 0. Sample 1 is a member and gets class 0, sample 3
  // is not and gets class 1, matching the order of the class names.
  EXPECT_EQ(classes->GetClasses()[0], 0);
  EXPECT_EQ(classes->GetClasses()[2], 1);
  // A name of 24 letters is shown whole, while one of 25 is cut to its first 22 letters plus three
  // dots.
  group.Init(Project(), 1, std::string(25, 'b'));
  EXPECT_EQ(group.CreateClassification(Project())->GetName(), "Group \"" + std::string(22, 'b') + "...\"");

  Archive out;
  group.Serialize(out);
  SamplesGroup loaded;
  // Serialize works in both directions: an archive made from bytes is read, an empty one is
  // written. Reaching the end shows that reading consumes just what writing produced.
  Archive in(out.Bytes());
  loaded.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(loaded.GetMembers(), group.GetMembers());
  EXPECT_EQ(loaded.GetName(), group.GetName());
  EXPECT_EQ(loaded.GetTitle(), "Group of samples");
}

TEST(Groups, RulesOverTheEngineSolution) {
  SolutionProject& p = Project();
  SpeciesGroup species;
  species.Init(p, 0, "s");
  SamplesGroup samples;
  samples.Init(p, 1, "m");
  // Whether a rule applies depends on the kind of group as well as on what the project contains.
  EXPECT_TRUE(species.IsRuleApplicable(21, p));
  EXPECT_TRUE(species.IsRuleApplicable(2, p));
  EXPECT_FALSE(species.IsRuleApplicable(14, p));
  EXPECT_TRUE(samples.IsRuleApplicable(5, p));  // the run writes a SqRL section (no covariables)
  EXPECT_TRUE(samples.IsRuleApplicable(15, p));
  EXPECT_FALSE(samples.IsRuleApplicable(1, p));

  std::vector<float> values;
  float min = 0, max = 0;
  // Species scores on axis 2, straight from the SOL file's species-score ("Spec") section.
  ASSERT_TRUE(species.ComputeRuleValues(22, p, values, min, max, -1));
  // Axis counts from 0, so the second axis of rule 22 is index 1. The -1 passed as the last
  // argument stands for no variable.
  const std::vector<float> axis2 = p.Axis(SolInfo::kSpec, 1);
  EXPECT_EQ(values, axis2);
  EXPECT_EQ(max, *std::max_element(axis2.begin(), axis2.end()));

  // The number of species present in each sample, counted from the data directly.
  ASSERT_TRUE(samples.ComputeRuleValues(4, p, values, min, max, -1));
  std::vector<float> expected(30, 0.0f);
  int id = 0;
  std::string name;
  // Walks the species until no variable is left at position n. Each species adds 1 to every sample
  // where its value is above zero, so the amounts themselves do not matter.
  for (int n = 0; p.species.GetFloatVariableAt(n, id, name); ++n) {
    std::vector<float> column;
    p.species.GetFloatValues(id, column);
    for (int s = 0; s < 30; ++s) expected[s] += column[s] > 0 ? 1 : 0;
  }
  EXPECT_EQ(values, expected);

  // Sample weights (the Samp.W column) and the value of an environmental variable.
  ASSERT_TRUE(samples.ComputeRuleValues(12, p, values, min, max, -1));
  EXPECT_EQ(values.size(), 30u);
  // A variable id joins the data table's flag with a number inside that table, and the same id
  // must be used for the rule and for the direct read.
  const int moisture = CVarCollection::kEnvironmentalData | 2;
  ASSERT_TRUE(samples.ComputeRuleValues(15, p, values, min, max, moisture));
  std::vector<float> moistureValues;
  p.environment.GetFloatValues(moisture, moistureValues);
  EXPECT_EQ(values, moistureValues);

  // The members a rule range selects: sample scores on axis 1 from 0 upwards.
  ASSERT_TRUE(samples.ComputeRuleValues(21, p, values, min, max, -1));
  std::vector<int> members;
  // Rule values run parallel to the project's items, so position i in values belongs to items[i].
  // The upper bound is the computed maximum, so only the lower bound of 0 can exclude a sample.
  const std::vector<int> items = p.Items(SolInfo::kSamp);
  const std::vector<float> axis1 = p.Axis(SolInfo::kSamp, 0);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (values[i] >= 0 && values[i] <= max) members.push_back(items[i]);
  std::vector<int> direct;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (axis1[i] >= 0) direct.push_back(items[i]);
  EXPECT_EQ(members, direct);
  EXPECT_FALSE(members.empty());

  // Linear-combination scores stand in when the project uses them.
  p.linearCombinations = true;
  ASSERT_TRUE(samples.ComputeRuleValues(21, p, values, min, max, -1));
  // The same rule 21 now takes its scores from a different section of the solution.
  EXPECT_EQ(values, p.Axis(SolInfo::kSamE, 0));
  // Other tests share this project and would otherwise get the other scores.
  p.linearCombinations = false;
}

TEST(Groups, AlignmentFailsRatherThanReadPastTheData) {
  std::vector<float> out;
  // Values are looked up by item number and returned in the order asked for: 4 is third in the
  // list and gives 30, 1 is first and gives 10.
  EXPECT_TRUE(AlignValuesToItems({10, 20, 30}, {1, 2, 4}, out, {4, 1}));
  EXPECT_EQ(out, (std::vector<float>{30, 10}));
  // Item 3 has no value, so the whole call fails instead of leaving a gap.
  EXPECT_FALSE(AlignValuesToItems({10, 20, 30}, {1, 2, 4}, out, {3}));
  EXPECT_FALSE(AlignValuesToItems({10}, {1, 2}, out, {2}));  // values shorter than their items
  EXPECT_FALSE(AlignValuesToItems({}, {}, out, {1}));
  // Only entries equal to 1 count as members, so the 2 in third place is passed over. Positions
  // are turned into item numbers from 1, giving 1 and 4.
  EXPECT_EQ(MaskToItems({1, 0, 2, 1}), (std::vector<int>{1, 4}));
}
