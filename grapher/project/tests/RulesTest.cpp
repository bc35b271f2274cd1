/*
 * Exercises the inclusion rules and the prompt dialogs on small literal inputs. A rule is given
 * values, then a range, and answers with one flag per value; the diagram stub supplies the item
 * numbers that turn those flags into a mask by item. The collection tests write rules to an
 * in-memory archive and read them back through a registry of rule classes. The prompt tests cover
 * limits, text length and clipboard copying.
 */
#include <gtest/gtest.h>

#include "project/archive/Archive.h"
#include "project/prompts/ClipboardText.h"
#include "project/prompts/EditFloatDlg.h"
#include "project/prompts/EditTextDlg.h"
#include "project/rules/AbsoluteRangeRule.h"
#include "project/rules/InclusionRuleCollection.h"
#include "project/rules/RuleDiagram.h"

using namespace grapher;

namespace {

// A diagram holding value variable 1 and the "Rule index" variable 2.
struct Diagram : RuleDiagram {
  int GetVariableSize(int id) const override { return id == 1 ? static_cast<int>(values.size()) : -1; }
  bool GetFloatValues(int id, std::vector<float>& out) const override {
    if (id != 1) return false;
    out = values;
    return true;
  }
  bool GetIndexValues(int id, std::vector<int>& out) const override {
    if (id != 2) return false;
    out = items;
    return true;
  }
  bool FindByName(const std::string& name, int& id) const override {
    if (name != "Rule index") return false;
    id = 2;
    return true;
  }
  // Runs parallel to items: value 2 belongs to item 3, 4 to item 5 and 6 to item 9, so both
  // vectors must keep the same length.
  std::vector<float> values{2, 4, 6};
  std::vector<int> items{3, 5, 9};
};

std::vector<std::uint8_t> Flags(const CInclusionRule& rule) {
  std::vector<std::uint8_t> flags;
  // GetFlags refuses a count other than the rule's own, so that count is passed in.
  rule.GetFlags(rule.GetValueCount(), flags);
  return flags;
}

}  // namespace

TEST(InclusionRules, RelativeAndAbsoluteRanges) {
  const std::vector<float> values{2, 4, 6};
  CIRInRelativeRange relative("r");
  ASSERT_TRUE(relative.SetValues(&values, 1, 2, 0));
  // Percentages run over the span of the values: 25 to 75 of 2..6 is 3..5, so only 4 passes.
  ASSERT_TRUE(relative.SetRange(25, 75, false));
  EXPECT_EQ(Flags(relative), (std::vector<std::uint8_t>{0, 1, 0}));
  EXPECT_EQ(relative.CountIncluded(), 1);
  relative.SetRange(25, 75, true);
  EXPECT_EQ(Flags(relative), (std::vector<std::uint8_t>{1, 0, 1}));
  relative.SetRange(0, 100, false);
  EXPECT_EQ(relative.CountIncluded(), 3);

  const std::vector<float> same{5, 5};
  CIRInRelativeRange constant;
  constant.SetValues(&same, 1, 2, 0);
  // Equal values have no span to scale: 0 to 99 is expected to drop both, 0 to 100 to keep both.
  constant.SetRange(0, 99, false);
  EXPECT_EQ(constant.CountIncluded(), 0);
  constant.SetRange(0, 100, false);
  EXPECT_EQ(constant.CountIncluded(), 2);

  const std::vector<float> ones{1, 2, 3};
  CIRInAbsoluteRange absolute;
  absolute.SetValues(&ones, 1, 2, 0);
  absolute.SetRange(1.5f, 2.5f, false);
  EXPECT_EQ(Flags(absolute), (std::vector<std::uint8_t>{0, 1, 0}));

  // No values: the rule stays unprepared and passes nothing.
  CIRInRelativeRange none;
  EXPECT_FALSE(none.SetRange(0, 100, false));
  EXPECT_EQ(none.CountIncluded(), 0);
  std::vector<std::uint8_t> flags;
  EXPECT_FALSE(none.GetFlags(0, flags));
  EXPECT_FALSE(relative.GetFlags(2, flags));  // wrong length
}

TEST(InclusionRules, MaskOverItemNumbersAndLoadedRules) {
  Diagram diagram;
  CIRInRelativeRange rule;
  const std::vector<float> values = diagram.values;
  rule.SetValues(&values, 1, 2, 7);
  // 25 to 100 of 2..6 is 3..6, so 4 and 6 pass. Item numbers count from 1, so their items 5 and 9
  // set mask[4] and mask[8].
  rule.SetRange(25, 100, false);
  std::vector<std::uint8_t> mask;
  ASSERT_TRUE(rule.GetInclusionMask(mask, diagram));
  EXPECT_EQ(mask, (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 1}));

  CInclusionRuleCollection rules;
  ASSERT_TRUE(rules.AddRule(std::make_unique<CIRInRelativeRange>(rule)));
  auto absolute = std::make_unique<CIRInAbsoluteRange>("abs");
  absolute->SetValues(&values, 1, 2, 3);
  absolute->SetRange(3, 5, true);
  ASSERT_TRUE(rules.AddRule(std::move(absolute)));
  // GetFirst selects by the last argument of SetValues, 3 here and 7 for the first rule, while 0
  // matches both. GetNext continues the search that GetFirst began.
  EXPECT_EQ(rules.GetFirst(3)->GetName(), "abs");
  EXPECT_EQ(rules.GetNext(), nullptr);
  int all = 0;
  for (CInclusionRule* r = rules.GetFirst(0); r; r = rules.GetNext()) ++all;
  EXPECT_EQ(all, 2);

  Archive out;
  rules.Serialize(out);
  SerialClassRegistry registry;
  CInclusionRuleCollection::AddRuleClasses(registry);
  CInclusionRuleCollection loaded;
  Archive in(out.Bytes(), &registry);
  loaded.Serialize(in);
  ASSERT_EQ(loaded.GetCount(), 2);
  // A loaded rule finds its item numbers under "Rule index" once it has its diagram.
  loaded.SetDiagram(&diagram);
  CInclusionRule* second = loaded.GetFirst(3);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetIndexVarId(), 2);
  ASSERT_TRUE(static_cast<CIRInAbsoluteRange*>(second)->PrepareTransform());
  ASSERT_TRUE(second->GetInclusionMask(mask, diagram));
  // Inverted 3..5 passes 2 and 6 but not 4, so item 3 is set and item 5 is clear.
  EXPECT_EQ(mask[2], 1);
  EXPECT_EQ(mask[4], 0);

  CInclusionRuleCollection copy;
  copy.AddRule(std::make_unique<CIRInRelativeRange>());
  // Copy replaces what the target held: the rule added above is gone, leaving 2 rather than 3.
  copy.Copy(rules);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetFirst(0)->GetValueCount(), 0);  // a clone has the range but no values
}

// A rule record that refers back to a rule of another list would give that rule two owners.
TEST(InclusionRules, ARuleOwnedByAnotherListIsRefused) {
  CInclusionRuleCollection first;
  ASSERT_TRUE(first.AddRule(std::make_unique<CIRInAbsoluteRange>("abs")));
  Archive out;
  first.Serialize(out);
  out.WriteListCount(1);
  out.WriteObject(first.Rules()[0].get());  // written already: a back reference
  SerialClassRegistry registry;
  CInclusionRuleCollection::AddRuleClasses(registry);
  Archive in(out.Bytes(), &registry);
  CInclusionRuleCollection owner;
  CInclusionRuleCollection other;
  // Both lists come from one archive, so owner must read first: that read creates the rule which
  // the back reference then names.
  owner.Serialize(in);
  EXPECT_THROW(other.Serialize(in), ArchiveError);
  EXPECT_EQ(other.GetCount(), 0);
}

TEST(InclusionRules, StoredFlagsAreTrueOnlyForOne) {
  CIRInRelativeRange rule;
  const std::vector<float> values{1, 2};
  rule.SetValues(&values, 1, 2, 0);
  rule.SetRange(10, 20, true);
  Archive out;
  rule.Serialize(out);
  std::vector<std::uint8_t> bytes = out.Bytes();
  // The inverted flag is stored last, in four bytes with the low byte first, so its 1 sits at size
  // - 4.
  const std::size_t invertedAt = bytes.size() - 4;
  ASSERT_EQ(bytes[invertedAt], 1);
  bytes[invertedAt] = 2;
  CIRInRelativeRange loaded;
  Archive in(bytes);
  loaded.Serialize(in);
  EXPECT_FALSE(loaded.IsInverted());
  EXPECT_EQ(loaded.GetTo(), 20);
}

TEST(Prompts, ValueLimitsTextLengthAndClipboardCopy) {
  const float zero = 0, one = 1;
  EditFloatDlg limited(nullptr, &zero, &one);
  EXPECT_EQ(limited.GetPrompt(), "Specify the value:");
  EXPECT_EQ(limited.GetMaximumText(), "1");
  // TakeText returns no message when it accepts. 1.0000005 passes although just above the limit 1,
  // while 1.00001 is refused and leaves the earlier value in place.
  EXPECT_FALSE(limited.TakeText("1.0000005"));
  EXPECT_EQ(limited.TakeText("1.00001"), "Value: please enter a number between 0 and 1.");
  EXPECT_FLOAT_EQ(limited.GetValue(), 1.0000005f);
  EXPECT_TRUE(limited.TakeText("abc"));
  EditFloatDlg open(&one, nullptr, nullptr, "t", "p");
  EXPECT_EQ(open.GetMinimumText(), "unlimited");
  EXPECT_EQ(open.GetMaximumText(), "unlimited");
  EXPECT_FALSE(open.TakeText("-3e38"));

  // A value held in double shows its limits and itself with the digits they need, in any units,
  // and takes a typed value as typed.
  const double level = 2.5e-12, low = 1.15e-12, high = 8e-12;
  EditFloatDlg small(&level, &low, &high);
  EXPECT_EQ(small.GetValueText(), "0.0000000000025");
  EXPECT_EQ(small.GetMinimumText(), "0.00000000000115");
  EXPECT_FALSE(small.TakeText("0.00000000000115"));
  EXPECT_FALSE(small.TakeText("0.0000000000071"));
  // Compared exactly, because a detour through float would lose digits of 7.1e-12.
  EXPECT_EQ(small.GetDouble(), 7.1e-12);
  EXPECT_EQ(small.TakeText("0.000000000009"), "Please enter a number between 0.00000000000115 and 0.000000000008.");
  EXPECT_EQ(small.GetDouble(), 7.1e-12);

  EditTextDlg text("old", "Enter the new group name:");
  text.SetText(std::string(300, 'x'));
  EXPECT_EQ(text.GetText().size(), 255u);

  char buffer[10];
  // Ten bytes hold 9 characters and the terminator, which the returned count leaves out. With size
  // 0 nothing is written, not even a terminator.
  EXPECT_EQ(CopyClipboardText("abcdefghijklmnopqrst", buffer, 10), 9);
  EXPECT_STREQ(buffer, "abcdefghi");
  char untouched[2] = {'x', 'y'};
  EXPECT_EQ(CopyClipboardText("abc", untouched, 0), 0);
  EXPECT_EQ(untouched[0], 'x');
}
