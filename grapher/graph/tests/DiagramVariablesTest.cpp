/*
 * These tests cover the variables a diagram keeps for itself, copied from project variables so
 * that the graph does not depend on them. Adding a variable copies its values, reorders them if
 * keys are given, and returns an id; later reads, changes and removals go through that id.
 * Inclusion rules reach the same variables through the RuleDiagram interface. The variables are
 * saved with the graph and must survive a reload unchanged.
 */
#include <gtest/gtest.h>

#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "project/rules/AbsoluteRangeRule.h"
#include "project/rules/RuleDiagram.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"
#include "project/variables/VarLabels.h"

namespace graph {
namespace {

using grapher::TaggedLabel;
using testing::HandBuiltDiagram;

// Sources as plot construction finds them in a project: scores of three items and the items'
// numbers in the order the scores are stored.
struct Sources {
  Sources() {
    // The three lists run in parallel: position 0 holds the score 0.5 and the name Gamma, and its
    // key says that they belong to item 3.
    scores.SetValues({0.5f, -1.25f, 2.0f});
    keys.SetValues({3, 1, 2});
    names.SetValues({TaggedLabel("Gamma", -1), TaggedLabel("Alpha", 4), TaggedLabel("Beta", -1)});
  }
  grapher::CVarFloat scores;
  grapher::CVarIndex keys;
  grapher::CVarLabels names;
};

TEST(DiagramVariablesTest, CopiesTakeTheDiagramsIdsAndFollowTheKeys) {
  const Sources s;
  CDiagram d;
  const int plain = d.AddFloatVariable(s.scores, "  Axis 1 ");
  // With keys, each value moves to the place its key names, counted from 1. Keys 3, 1, 2 send 0.5
  // to place 3, -1.25 to place 1 and 2.0 to place 2, which gives -1.25, 2.0, 0.5.
  const int sorted = d.AddFloatVariable(s.scores, "Axis 1 sorted", &s.keys);
  const int items = d.AddIndexVariable(s.keys, "Items", &s.keys);
  const int labels = d.AddLabelsVariable(s.names, "Names", &s.keys);
  // Ids are the type of the diagram's variable list, 0x1FF0000, plus a serial number that starts
  // at 1. All kinds of variable share the one series.
  EXPECT_EQ(plain, 0x1FF0001);
  EXPECT_EQ(labels, 0x1FF0004);

  std::vector<float> values;
  ASSERT_TRUE(d.GetFloatValues(plain, values));
  EXPECT_EQ(values, (std::vector<float>{0.5f, -1.25f, 2.0f}));
  ASSERT_TRUE(d.GetFloatValues(sorted, values));
  EXPECT_EQ(values, (std::vector<float>{-1.25f, 2.0f, 0.5f}));
  std::vector<int> indices;
  ASSERT_TRUE(d.GetIndexValues(items, indices));
  EXPECT_EQ(indices, (std::vector<int>{1, 2, 3}));
  std::vector<TaggedLabel> names;
  ASSERT_TRUE(d.GetLabels(labels, names));
  EXPECT_EQ(names.front(), TaggedLabel("Alpha", 4));
  // The name was given with blanks around it, and they are trimmed when the variable is added.
  EXPECT_EQ(d.GetVariableName(plain), "Axis 1");

  // Fewer keys than values cut the copy to the keys.
  grapher::CVarIndex twoKeys;
  twoKeys.SetValues({2, 1});
  const int cut = d.AddFloatVariable(s.scores, "Cut", &twoKeys);
  EXPECT_EQ(d.GetVariableSize(cut), 2);

  // Inclusion rules reach the variables through the rule interface.
  const grapher::RuleDiagram& rules = d;
  int found = 0;
  ASSERT_TRUE(rules.FindByName("Items", found));
  EXPECT_EQ(found, items);
  EXPECT_EQ(rules.GetVariableSize(items), 3);
}

TEST(DiagramVariablesTest, InclusionRulesReadTheDiagramsVariables) {
  const Sources s;
  CDiagram d;
  const int scores = d.AddFloatVariable(s.scores, "Scores");
  const int items = d.AddIndexVariable(s.keys, grapher::CInclusionRule::kRuleIndexName);
  std::vector<float> values;
  ASSERT_TRUE(d.GetFloatValues(scores, values));
  grapher::CIRInAbsoluteRange rule("Scores in range");
  rule.SetValues(&values, scores, items, 1);
  rule.SetRange(0.0f, 1.0f, false);
  rule.SetDiagram(&d);
  ASSERT_TRUE(rule.PrepareTransform());
  std::vector<std::uint8_t> mask;
  // The scores are in stored order but the mask is in item order. The score 0.5 at position 0 has
  // key 3, so it sets mask[2].
  ASSERT_TRUE(rule.GetInclusionMask(mask, d));
  EXPECT_EQ(mask, (std::vector<std::uint8_t>{0, 0, 1}));  // item 3 holds the only score in range
}

TEST(DiagramVariablesTest, AbsentIdsAndOtherTypesAnswerNothing) {
  const Sources s;
  CDiagram d;
  const int id = d.AddFloatVariable(s.scores, "Axis");
  std::vector<float> values;
  std::vector<int> indices;
  // Asking for a variable as the wrong type fails in the same way as asking for an id that does
  // not exist.
  EXPECT_FALSE(d.GetIndexValues(id, indices));
  EXPECT_FALSE(d.GetFloatValues(id + 1, values));
  // An absent variable has size -1, which keeps it apart from one that holds no values.
  EXPECT_EQ(d.GetVariableSize(id + 1), -1);
  EXPECT_EQ(d.GetVariableName(id + 1), "");
  EXPECT_FALSE(d.SetFloatValues(id + 1, {1.0f}));

  // New values may change the length: three become four, and the size follows.
  ASSERT_TRUE(d.SetFloatValues(id, {7.0f, 8.0f, 9.0f, 10.0f}));
  EXPECT_EQ(d.GetVariableSize(id), 4);
  EXPECT_TRUE(d.RemoveVariable(id));
  EXPECT_FALSE(d.RemoveVariable(id));
  EXPECT_EQ(d.GetVariableSize(id), -1);
  // Serials are not reused after a removal.
  EXPECT_EQ(d.AddFloatVariable(s.scores, "Again"), id + 1);
}

TEST(DiagramVariablesTest, AGraphWithDiagramVariablesReopensByteForByte) {
  testing::RegisterFakeClasses();
  const Sources s;
  GraphDoc doc{graph::StubShell()};
  CDiagram& d = doc.AppendDiagram(HandBuiltDiagram(doc, "Axis"));
  const int scores = d.AddFloatVariable(s.scores, "Scores", &s.keys);
  d.AddIndexVariable(s.keys, "Items");
  d.AddLabelsVariable(s.names, "Names");
  // Added and removed at once, so the saved list must hold just the other three variables.
  d.RemoveVariable(d.AddFloatVariable(s.scores, "Dropped"));
  // A fixed creation time keeps the clock out of the stored bytes.
  doc.SetCreationTime(0);
  const std::vector<std::uint8_t> bytes = doc.SaveBytes();

  GraphDoc back{graph::StubShell()};
  back.LoadBytes(bytes);
  const CDiagram& read = *back.GetFirstDiagram();
  std::vector<float> values;
  ASSERT_TRUE(read.GetFloatValues(scores, values));
  EXPECT_EQ(values, (std::vector<float>{-1.25f, 2.0f, 0.5f}));
  EXPECT_EQ(read.Variables().GetType(), 0x1FF0000);
  EXPECT_EQ(read.Variables().GetVariableCount(), 3);
  EXPECT_EQ(back.SaveBytes(), bytes);

  // A memento's working copy has its own variables.
  CDiagram copy;
  // The source keeps its variables when a copy takes over the diagram. Cutting the copy's scores
  // to one value must leave the three in the source.
  copy.TakeOver(*back.GetFirstDiagram());
  ASSERT_TRUE(copy.SetFloatValues(scores, {1.0f}));
  ASSERT_TRUE(read.GetFloatValues(scores, values));
  EXPECT_EQ(values.size(), 3u);
}

}  // namespace
}  // namespace graph
