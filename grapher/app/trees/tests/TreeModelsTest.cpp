/*
 * Checks the tree models without any widget: how item data decodes to a kind and an index, which
 * entries and tip texts the project tree gets, and how the graph tree mirrors diagrams, groups and
 * locks. The project tests build small variable collections and compare the resulting entries in
 * order. The graph tests build a document of two diagrams, change locks or group order on its
 * objects and then ask the model functions again.
 */
#include <gtest/gtest.h>

#include "app/trees/GraphTreeModel.h"
#include "app/trees/ProjectTreeModel.h"
#include "graph/document/GraphDoc.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "project/imports/SolInfo.h"
#include "project/variables/VarCollection.h"

namespace gradplot {
namespace {

using grapher::SolInfo;

// Group texts are compared to the letter, including the two spaces after the shorter section
// names.
TEST(ProjectTreeTest, GroupTextsAndItemData) {
  EXPECT_EQ(SectionGroupText(0), "Spec scores");
  EXPECT_EQ(SectionGroupText(2), "Tol  scores");
  EXPECT_EQ(SectionGroupText(3), "Het  scores");
  EXPECT_EQ(SectionGroupText(16), "StBi.Pas scores");
  struct Case {
    std::uint32_t data;
    ProjectItemKind kind;
    int index;
  };
  // The high half of the number picks the kind and the low half the index, but only within the
  // range of that kind. 0xFFFF0000 + 21 is section 21, while 0xFFFF0016, one higher, counts as a
  // variable whose index is the whole number. Data groups end in the same way: 3 is a group and 4
  // is not.
  const Case cases[] = {
      {0xFFFF0000u + 21, ProjectItemKind::kSectionGroup, 21}, {0xFFFF0016u, ProjectItemKind::kVariable, int(0xFFFF0016u)},
      {0xFFFE0003u, ProjectItemKind::kDataGroup, 3},          {0xFFFE0004u, ProjectItemKind::kVariable, int(0xFFFE0004u)},
      {0xFFFD0002u, ProjectItemKind::kImportedGroup, 2},      {42, ProjectItemKind::kVariable, 42},
  };
  for (const Case& c : cases) {
    const DecodedItem item = DecodeItemData(c.data);
    EXPECT_EQ(item.kind, c.kind) << std::hex << c.data;
    EXPECT_EQ(item.index, c.index) << std::hex << c.data;
  }
}

class ResultsBranchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    solution.speciesLabelsId = variables.AddLabelsVariable({}, "SpecLabels");
    solution.sampleLabelsId = variables.AddLabelsVariable({}, "SampLabels");
    solution.variablesPerItem[0] = {variables.AddFloatVariable({1}, "Spec.1"), variables.AddFloatVariable({1}, "Spec.2")};
    // Item 22 gets no group of its own: its variable is expected among the scores of item 0, after
    // Spec.2 and before the index.
    solution.variablesPerItem[22] = {variables.AddFloatVariable({1}, "Spec.W")};
    solution.indexVariablePerItem[0] = variables.AddIndexVariable({1}, "Spec.idx");
    solution.variablesPerItem[2] = {variables.AddFloatVariable({1}, "Tol.1")};
    solution.indexVariablePerItem[2] = variables.AddIndexVariable({1}, "Tol.idx");
  }
  SolInfo solution;
  grapher::CVarCollection variables;
};

TEST_F(ResultsBranchTest, SectionsWithVariablesTheirFirstExtraColumnAndIndex) {
  const auto entries = BuildResultsBranch(solution, variables);
  std::vector<std::string> lines;
  for (const auto& e : entries) lines.push_back(e.group + "/" + e.text + "/" + std::to_string(e.image));
  // Labels come first, then each section with its variables followed by its index. The last number
  // is the image: 6 for labels, 4 for float variables, 5 for an index.
  EXPECT_EQ(lines, (std::vector<std::string>{"Labels/SpecLabels/6", "Labels/SampLabels/6", "Spec scores/Spec.1/4",
                                             "Spec scores/Spec.2/4", "Spec scores/Spec.W/4", "Spec scores/Spec.idx/5",
                                             "Tol  scores/Tol.1/4", "Tol  scores/Tol.idx/5"}));
  // Entry 2 is Spec.1 and entry 6 is Tol.1, so the group data is 0xFFFF0000 plus the section
  // number, 0 and 2.
  EXPECT_EQ(entries[2].groupData, 0xFFFF0000u);
  EXPECT_EQ(entries[6].groupData, 0xFFFF0002u);
  EXPECT_EQ(entries[0].root, "Project Results");
}

TEST(ProjectTreeTest, TipTexts) {
  const std::vector<std::string> files{"dune.dta", "env.dta", "", ""};
  const std::uint32_t spec = kSectionGroupData;
  struct Case {
    std::uint32_t data;
    bool variable;
    std::uint32_t parent;
    const char* name;
    const char* tip;
  };
  // A variable's tip depends on its name and on its group's data, so pH under a data group has
  // none. A group's tip comes from its own data: data group 1 shows the second file name, in
  // quotes.
  const Case cases[] = {
      {0, true, spec, "Spec.2", "Species scores on axis 2"},
      {0, true, spec, "Spec.idx", "Species scores: index"},
      {0, true, spec, "Spec.W", "Species weights"},
      {0, true, spec, "Spec.N2", "Species N2 diversity"},
      {0, true, spec, "Other", ""},
      {0, true, kDataGroupData, "pH", ""},
      {spec + 2, false, 0, "Tol  scores", "Species tolerances"},
      {kDataGroupData + 1, false, 0, "Environmental Data", "\"env.dta\""},
      {0, false, 0, "Labels", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ProjectTipText(c.data, c.variable, c.parent, c.name, files), c.tip) << c.name;
}

TEST(ProjectTreeTest, ImportedVariablesByKindAboveThreeLeftOut) {
  grapher::CVarCollection imported;
  imported.AddFloatVariable({1, 2}, "Moisture");
  const auto entries = BuildImportedBranch(imported);
  for (const auto& e : entries) {
    // The kind sits in bits 16 to 23 of the id: 0x00020005 would be kind 2, expected under
    // kImportedGroupData + 2.
    const int kind = (e.variableId >> 16) & 0xFF;
    ASSERT_LE(kind, 3);
    EXPECT_EQ(e.groupData, kImportedGroupData + kind);
    EXPECT_EQ(e.root, "Imported Variables");
  }
}

// Two diagrams of the same build, each with a group of two symbols and an empty AddedObjects group
// after it.
class GraphTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int d = 0; d < 2; ++d) {
      auto diagram = std::make_unique<graph::CDiagram>();
      diagram->SetDocument(&doc);
      auto root = std::make_unique<graph::CDiagrComposite>("GradPlot Diagram", 0);
      auto group = std::make_unique<graph::CDiagrComposite>("Samples", 0);
      group->Add(std::make_unique<graph::CGrSymbol>(diagram.get(), graph::Position(0.1f, 0.1f), graph::ObjectAttributes{}));
      group->Add(std::make_unique<graph::CGrSymbol>(diagram.get(), graph::Position(0.2f, 0.1f), graph::ObjectAttributes{}));
      // Taken before the move below hands the group to its root; the document then owns it through
      // the diagram.
      groups.push_back(group.get());
      root->Add(std::move(group));
      root->Add(std::make_unique<graph::CDiagrComposite>("AddedObjects", 0));
      diagram->SetRoot(std::move(root));
      doc.AppendDiagram(std::move(diagram));
    }
  }
  graph::GraphDoc doc{graph::StubShell()};
  std::vector<graph::CDiagrComposite*> groups;
};

TEST_F(GraphTreeTest, DiagramsCompositesAndLocks) {
  auto tree = BuildGraphTree(doc);
  ASSERT_EQ(tree.size(), 2u);
  EXPECT_EQ(tree[1].text, "Diagram 2");
  // The number appears only when there are several diagrams.
  EXPECT_EQ(DiagramItemText(0, 1), "Diagram");
  ASSERT_EQ(tree[0].children.size(), 2u);
  EXPECT_EQ(tree[0].children[0].text, "Samples");
  EXPECT_EQ(tree[0].children[0].children.size(), 2u);

  auto* locked = static_cast<graph::CGrObject*>(groups[0]->Children()[0]);
  locked->SetLocked(true);
  groups[1]->SetGroupLocked(true);
  tree = BuildGraphTree(doc);
  // A locked group stays in the tree but lists no children. A single locked object, tested next,
  // keeps its item and only refuses selection.
  EXPECT_TRUE(tree[1].children[0].children.empty());
  EXPECT_FALSE(MaySelect(tree[0].children[0].children[0]));
  EXPECT_TRUE(MaySelect(tree[0]));
  // Selecting the diagram selects all its other objects; an object item adds itself once.
  const auto objects = ObjectsOfItems({&tree[0], &tree[0].children[0].children[1]});
  // The locked first symbol is left out, and the second counts once although both the diagram and
  // its own item lead to it.
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0], groups[0]->Children()[1]);

  // Samples is the first of two groups, so it can only go down; after the move it is last and the
  // answers swap.
  EXPECT_FALSE(CanMoveGroupUp(*groups[0]));
  EXPECT_TRUE(CanMoveGroupDown(*groups[0]));
  ASSERT_TRUE(static_cast<graph::CDiagrPart*>(groups[0])->MoveDown());
  EXPECT_TRUE(CanMoveGroupUp(*groups[0]));
  EXPECT_FALSE(CanMoveGroupDown(*groups[0]));
}

}  // namespace
}  // namespace gradplot
