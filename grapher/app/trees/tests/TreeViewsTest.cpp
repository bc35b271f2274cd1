#include <gtest/gtest.h>

#include <QTest>

#include "app/trees/GraphTreeView.h"
#include "app/views/GraphView.h"
#include "forms/trees/MultiSelectTree.h"
#include "graph/document/GraphDoc.h"
#include "graph/objects/grlabel.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plot/PlotContents.h"
#include "plots/PlotContentsOrd.h"
#include "plots/testing/StubPlotHost.h"
#include "testing/QtTestApp.h"

namespace gradplot {
namespace {

// A diagram with a group of two labels and an "AddedObjects" group of one.
class TreeViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platformtest::qtApp();
    auto diagram = std::make_unique<graph::CDiagram>();
    diagram->SetDocument(&doc);
    auto contents = std::make_unique<graph::plots::CPlotContentsOrd>(plotHost.Host());
    contents->SetupWorldTransform();
    diagram->SetContents(std::move(contents));
    auto root = std::make_unique<graph::CDiagrComposite>("GradPlot Diagram", 0);
    auto group = std::make_unique<graph::CDiagrComposite>("Species labels", 0);
    graph::CAttributes attr;
    for (const char* text : {"Achi mill", "Agro stol"})
      group->Add(std::make_unique<graph::CGrLabel>(diagram.get(), graph::CPosition(0.4f, 0.4f), text, -1, attr,
                                                   draw::kAlignCenter, draw::kAlignBaseline, false));
    labels = group.get();
    root->Add(std::move(group));
    auto added = std::make_unique<graph::CDiagrComposite>("AddedObjects", 0);
    added->Add(std::make_unique<graph::CGrLabel>(diagram.get(), graph::CPosition(0.6f, 0.6f), "note", -1, attr,
                                                 draw::kAlignCenter, draw::kAlignBaseline, false));
    root->Add(std::move(added));
    diagram->SetRoot(std::move(root));
    doc.AppendDiagram(std::move(diagram));
    doc.page = {2100, 2970, 2000, 2870, 50, 50};
  }
  QPoint LabelOf(QTreeWidgetItem* item, const GraphTreeView& view) {
    return view.visualItemRect(item).center() + QPoint(20, 0);
  }
  graph::plots::testing::StubPlotHost plotHost;
  graph::CGraphDoc doc;
  graph::CDiagrComposite* labels = nullptr;
};

TEST_F(TreeViewsTest, SelectingItemsSelectsTheirObjectsAndLockedOnesAreRefused) {
  GraphTreeView tree(doc, nullptr);
  tree.resize(300, 300);
  tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  QTreeWidgetItem* diagram = tree.topLevelItem(0);
  ASSERT_EQ(diagram->text(0), "Diagram");
  QTreeWidgetItem* group = diagram->child(0);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelOf(group, tree));
  EXPECT_EQ(tree.Selection().Count(), 2);
  // Ctrl adds the other group's label.
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, LabelOf(diagram->child(1)->child(0), tree));
  EXPECT_EQ(tree.Selection().Count(), 3);
  // A letter clears the selection.
  QTest::keyClick(&tree, Qt::Key_A);
  EXPECT_EQ(tree.Selection().Count(), 0);

  static_cast<graph::CDiagrPart*>(labels->Children()[0])->SetLocked(true);
  tree.Rebuild();
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelOf(tree.topLevelItem(0)->child(0)->child(0), tree));
  EXPECT_EQ(tree.Selection().Count(), 0);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelOf(tree.topLevelItem(0), tree));
  EXPECT_EQ(tree.Selection().Count(), 2);  // all but the locked one
}

TEST_F(TreeViewsTest, ATreeFollowsObjectsAddedAndRemovedInAGraphView) {
  GraphView view(doc, nullptr);
  GraphTreeView tree(doc, nullptr);
  view.resize(400, 500);
  view.show();
  tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.Editor().SetTool(kToolLine);
  view.Editor().ButtonDown({20, 20}, {});
  view.Editor().ButtonDown({120, 60}, {});
  QTreeWidgetItem* added = tree.topLevelItem(0)->child(1);
  ASSERT_EQ(added->childCount(), 2);
  // The tree's selection of the new line goes when the graph view undoes the addition.
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelOf(added->child(1), tree));
  ASSERT_EQ(tree.Selection().Count(), 1);
  ASSERT_TRUE(UndoInViews(doc));
  EXPECT_EQ(tree.Selection().Count(), 0);
  EXPECT_EQ(tree.topLevelItem(0)->child(1)->childCount(), 1);
  // Groups move within their parent.
  EXPECT_FALSE(tree.MoveGroup(labels, -1));
  ASSERT_TRUE(tree.MoveGroup(labels, 2));
  EXPECT_EQ(tree.topLevelItem(0)->child(1)->text(0), "Species labels");
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(TreeViewsTest, AGraphViewAndTheTreeShowEachOthersSelectionAndTheTreeEditsALabel) {
  GraphView view(doc, nullptr);
  GraphTreeView tree(doc, nullptr);
  view.resize(400, 500);
  view.show();
  tree.resize(300, 300);
  tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  // A group picked in the tree selects its labels in the graph view.
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelOf(tree.topLevelItem(0)->child(0), tree));
  EXPECT_EQ(view.Editor().Selection().Parts(), labels->Children());
  // A click on the note in the graph view marks its item, and only that one, in the tree.
  view.grab();
  auto* note = static_cast<graph::CGrObject*>(tree.topLevelItem(0)->child(1)->child(0) ? tree.NodeOf(tree.topLevelItem(0)->child(1)->child(0))->part : nullptr);
  ASSERT_TRUE(note);
  const draw::Rect r = note->deviceRect;
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  ASSERT_EQ(view.Editor().Selection().Objects(), std::vector<graph::CGrObject*>{note});
  EXPECT_EQ(tree.Selection().Objects(), std::vector<graph::CGrObject*>{note});
  EXPECT_TRUE(tree.topLevelItem(0)->child(1)->child(0)->isSelected());
  EXPECT_FALSE(tree.topLevelItem(0)->child(0)->isSelected());

  // The one selected label's text changes from the tree, and its item says so.
  tree.textPrompt = [](const std::string& title, const std::string& prompt, const std::string&) {
    EXPECT_EQ(title, "Label object \"note\"");
    EXPECT_EQ(prompt, "Specify new label text:");
    return std::optional<std::string>("remark");
  };
  ASSERT_TRUE(tree.ChangeText());
  EXPECT_EQ(static_cast<graph::CGrLabel*>(note)->Label().GetText(), "remark");
  EXPECT_NE(tree.topLevelItem(0)->child(1)->child(0)->text(0).indexOf("remark"), -1);
  EXPECT_TRUE(doc.IsModified());
}

TEST(MultiSelectTreeTest, AClickOnAnItemsIconOrFirstLetterSelectsItAndTheButtonLeftOfItExpands) {
  platformtest::qtApp();
  MultiSelectTree tree;
  tree.setIndentation(24);
  tree.resize(300, 300);
  QTreeWidgetItem* deep = tree.AddItemAtPath("Species", "Group", "Achi mill", 1, 0);
  QTreeWidgetItem* group = deep->parent();
  tree.expandAll();
  tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  const int icon = tree.iconSize().width();
  // Items two and three levels down: on the icon, on the first letter.
  for (QTreeWidgetItem* item : {group, deep}) {
    const QRect row = tree.visualItemRect(item);
    for (int x : {row.left() + 2, row.left() + icon + 6}) {
      tree.clearSelection();
      QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(x, row.center().y()));
      EXPECT_TRUE(item->isSelected()) << item->text(0).toStdString() << " at " << x - row.left();
    }
  }
  // Left of the item lies its branch button, which folds the branch.
  const QRect row = tree.visualItemRect(group);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(row.left() - tree.indentation() / 2, row.center().y()));
  EXPECT_FALSE(group->isExpanded());
}

}  // namespace
}  // namespace gradplot
