/*
 * Drives the tree widgets with real mouse and key events and checks the selection and the document
 * behind them. The fixture builds one small diagram; the graph tests open a tree on it, in two of
 * them beside a graph view, so that selections and edits have to travel from one view to the
 * other. Items are fetched from the model again after an edit, because a rebuild replaces them.
 * The last test uses a plain MultiSelectTree with no document.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QTest>

#include "app/trees/GraphTreeView.h"
#include "app/views/DocumentViews.h"
#include "app/views/GraphView.h"
#include "forms/trees/MultiSelectTree.h"
#include "graph/document/GraphDoc.h"
#include "graph/objects/GrLabel.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/PlotContents.h"
#include "graph/services/ShellServices.h"
#include "plots/PlotContentsOrd.h"
#include "plots/testing/StubPlotHost.h"
#include "testing/QtTestApp.h"

namespace gradplot {
namespace {

// A diagram with a group of two labels and an "AddedObjects" group of one.
class TreeViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application object has to exist before any widget is created.
    platformtest::qtApp();
    auto diagram = std::make_unique<graph::CDiagram>();
    diagram->SetDocument(&doc);
    auto contents = std::make_unique<graph::plots::CPlotContentsOrd>(plotHost.Host());
    contents->SetupWorldTransform();
    diagram->SetContents(std::move(contents));
    auto root = std::make_unique<graph::CDiagrComposite>("GradPlot Diagram", 0);
    auto group = std::make_unique<graph::CDiagrComposite>("Species labels", 0);
    graph::ObjectAttributes attr;
    for (const char* text : {"Achi mill", "Agro stol"})
      group->Add(std::make_unique<graph::CGrLabel>(diagram.get(), graph::Position(0.4f, 0.4f), text, -1, attr,
                                                   draw::kAlignCenter, draw::kAlignBaseline, false));
    // Kept as a plain pointer for the tests, since the next line gives the group away to the root.
    labels = group.get();
    root->Add(std::move(group));
    auto added = std::make_unique<graph::CDiagrComposite>("AddedObjects", 0);
    added->Add(std::make_unique<graph::CGrLabel>(diagram.get(), graph::Position(0.6f, 0.6f), "note", -1, attr,
                                                 draw::kAlignCenter, draw::kAlignBaseline, false));
    root->Add(std::move(added));
    diagram->SetRoot(std::move(root));
    doc.AppendDiagram(std::move(diagram));
    doc.page = {2100, 2970, 2000, 2870, 50, 50};
  }
  // A point 20 pixels right of the middle of the item's rectangle, in viewport coordinates as
  // mouseClick expects.
  QPoint LabelOf(const QStandardItem* item, const GraphTreeView& view) {
    return view.visualRect(item->index()).center() + QPoint(20, 0);
  }
  graph::plots::testing::StubPlotHost plotHost;
  graph::GraphDoc doc{graph::StubShell()};
  graph::CDiagrComposite* labels = nullptr;
};

TEST_F(TreeViewsTest, SelectingItemsSelectsTheirObjectsAndLockedOnesAreRefused) {
  GraphTreeView tree(doc, nullptr);
  tree.resize(300, 300);
  tree.show();
  // Clicks are aimed at item rectangles, so the window has to be up first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  QStandardItem* diagram = tree.Model().item(0);
  ASSERT_EQ(diagram->text(), "Diagram");
  QStandardItem* group = diagram->child(0);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelOf(group, tree));
  // Clicking the group selects both of its labels, not the group as one object.
  EXPECT_EQ(tree.Selection().Count(), 2);
  // Ctrl adds the other group's label.
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, LabelOf(diagram->child(1)->child(0), tree));
  EXPECT_EQ(tree.Selection().Count(), 3);
  // A letter clears the selection.
  QTest::keyClick(&tree, Qt::Key_A);
  EXPECT_EQ(tree.Selection().Count(), 0);

  // The lock is set on the object directly, which tells no view, so the tree is rebuilt by hand.
  static_cast<graph::CDiagrPart*>(labels->Children()[0])->SetLocked(true);
  tree.Rebuild();
  // Fetched anew from the model, as the rebuild made the earlier item pointers useless. The click
  // on the locked label must leave the selection empty.
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelOf(tree.Model().item(0)->child(0)->child(0), tree));
  EXPECT_EQ(tree.Selection().Count(), 0);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelOf(tree.Model().item(0), tree));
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
  // The first press sets the line's start and the second creates the line, without a release
  // between them.
  view.Editor().ButtonDown({20, 20}, {});
  view.Editor().ButtonDown({120, 60}, {});
  QStandardItem* added = tree.Model().item(0)->child(1);
  // The note that was there and the new line.
  ASSERT_EQ(added->rowCount(), 2);
  // The tree's selection of the new line goes when the graph view undoes the addition.
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelOf(added->child(1), tree));
  ASSERT_EQ(tree.Selection().Count(), 1);
  ASSERT_TRUE(UndoInViews(doc));
  EXPECT_EQ(tree.Selection().Count(), 0);
  // The undo has rebuilt the tree, so the group is looked up again rather than read through the
  // old pointer.
  EXPECT_EQ(tree.Model().item(0)->child(1)->rowCount(), 1);
  // Groups move within their parent, and every view of the graph is told: the graph draws them
  // in the new order.
  struct Told : DocumentView {
    // Records each hint it is sent, which shows both whether the views were told and how often.
    std::vector<long> hints;
    void OnDocumentUpdate(long hint) override { hints.push_back(hint); }
  } told;
  AttachView(doc, told);
  // The group is already first, so the move is refused and no view hears of it.
  EXPECT_FALSE(tree.MoveGroup(labels, -1));
  EXPECT_TRUE(told.hints.empty());
  // Takes the first of the two groups to the last place.
  ASSERT_TRUE(tree.MoveGroup(labels, 2));
  // The registry holds plain pointers, so the local view has to leave it before it goes out of
  // scope.
  DetachView(doc, told);
  EXPECT_EQ(tree.Model().item(0)->child(1)->text(), "Species labels");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(told.hints, std::vector<long>{kHintObjectsChanged});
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
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelOf(tree.Model().item(0)->child(0), tree));
  EXPECT_EQ(view.Editor().Selection().Parts(), labels->Children());
  // A click on the note in the graph view marks its item, and only that one, in the tree.
  view.grab();
  auto* note = static_cast<graph::CGrObject*>(tree.Model().item(0)->child(1)->child(0) ? tree.NodeOf(tree.Model().item(0)->child(1)->child(0))->part : nullptr);
  ASSERT_TRUE(note);
  const draw::Rect r = note->deviceRect;
  // The middle of the note's rectangle.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  ASSERT_EQ(view.Editor().Selection().Objects(), std::vector<graph::CGrObject*>{note});
  // The click went to the graph view, so the tree can only know the object from being shown the
  // other view's selection.
  EXPECT_EQ(tree.Selection().Objects(), std::vector<graph::CGrObject*>{note});
  EXPECT_TRUE(tree.IsSelected(tree.Model().item(0)->child(1)->child(0)));
  EXPECT_FALSE(tree.IsSelected(tree.Model().item(0)->child(0)));

  // The one selected label's text changes from the tree, and its item says so.
  tree.textPrompt = [](const std::string& title, const std::string& prompt, const std::string&) {
    EXPECT_EQ(title, "Label object \"note\"");
    EXPECT_EQ(prompt, "Specify new label text:");
    return std::optional<std::string>("remark");
  };
  ASSERT_TRUE(tree.ChangeText());
  EXPECT_EQ(static_cast<graph::CGrLabel*>(note)->Label().GetText(), "remark");
  // The item's text is only searched for the new word, so whatever else it shows does not matter
  // here.
  EXPECT_NE(tree.Model().item(0)->child(1)->child(0)->text().indexOf("remark"), -1);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(TreeViewsTest, ItemsNameTheirNodesAndARebuildOpensEveryBranchAndMarksTheSelectedObjects) {
  GraphTreeView tree(doc, nullptr);
  const QStandardItem* diagram = tree.Model().item(0);
  ASSERT_EQ(diagram->rowCount(), 2);
  EXPECT_EQ(tree.NodeOf(diagram)->kind, GraphTreeNode::kDiagram);
  EXPECT_EQ(tree.NodeOf(diagram->child(0))->part, labels);
  auto* second = static_cast<graph::CGrObject*>(labels->Children()[1]);

  // Collapsed first, so that the expansion checked below can only come from the update.
  tree.collapse(diagram->index());
  tree.OnSelectionShown(tree, {second});
  tree.OnDocumentUpdate(kHintObjectsChanged);
  for (const QStandardItem* item : tree.Model().Items())
    EXPECT_TRUE(!item->hasChildren() || tree.isExpanded(item->index())) << item->text().toStdString();
  // The update built new items, so the selected object must have been found again and its new item
  // marked.
  const std::vector<QStandardItem*> selected = tree.SelectedItems();
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(tree.NodeOf(selected[0])->part, second);
  EXPECT_EQ(tree.Selection().Objects(), std::vector<graph::CGrObject*>{second});
}

TEST(MultiSelectTreeTest, AClickOnAnItemsIconOrFirstLetterSelectsItAndTheButtonLeftOfItExpands) {
  platformtest::qtApp();
  MultiSelectTree tree;
  // A fixed indentation makes the position of the branch button known for the last click.
  tree.setIndentation(24);
  tree.resize(300, 300);
  QStandardItem* deep = tree.Model().AddItemAtPath("Species", "Group", "Achi mill", 1, 0);
  QStandardItem* group = deep->parent();
  tree.expandAll();
  tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  const int icon = tree.iconSize().width();
  // Items two and three levels down: on the icon, on the first letter.
  for (QStandardItem* item : {group, deep}) {
    const QRect row = tree.visualRect(item->index());
    // Two pixels into the row is on the icon; the icon's width plus six is on the first letter.
    for (int x : {row.left() + 2, row.left() + icon + 6}) {
      // Cleared each time, so that a selection left by the previous click cannot pass for this
      // one.
      tree.clearSelection();
      QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(x, row.center().y()));
      EXPECT_TRUE(tree.IsSelected(item)) << item->text().toStdString() << " at " << x - row.left();
    }
  }
  // Left of the item lies its branch button, which folds the branch.
  const QRect row = tree.visualRect(group->index());
  // Half of the indentation of 24 puts the click 12 pixels left of the item, in the middle of the
  // button's column.
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(row.left() - tree.indentation() / 2, row.center().y()));
  EXPECT_FALSE(tree.isExpanded(group->index()));
}

}  // namespace
}  // namespace gradplot
