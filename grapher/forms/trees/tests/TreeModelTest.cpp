// The trees' item model and the view over it: rows and named roles as the trees fill them, the
// selection rules acting on the view's own selection and current item, and a dragged branch
// landing where the drop rules say with its items intact.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "forms/trees/MultiSelectTree.h"
#include "forms/trees/TreeModel.h"
#include "testing/QtTestApp.h"

namespace gradplot {
namespace {

QString Texts(const std::vector<QStandardItem*>& items) {
  QStringList texts;
  for (const QStandardItem* item : items) texts << item->text();
  return texts.join(' ');
}

TEST(TreeModelTest, PathsMakeEachRootAndGroupOnceAndItemsCarryTheirDataByRole) {
  platformtest::qtApp();
  TreeModel model;
  QStandardItem* achi = model.AddItemAtPath("Source Data", "Species Data", "Achi", 7, 6);
  QStandardItem* agro = model.AddItemAtPath("Source Data", "Species Data", "Agro", 8, 6);
  QStandardItem* moisture = model.AddItemAtPath("Source Data", "Environmental Data", "Moisture", 9, 7);
  model.AddItemAtPath("Project Results", "Labels", "Spec", 3, 6);
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(Texts(model.Items()), "Source Data Species Data Achi Agro Environmental Data Moisture Project Results Labels Spec");
  EXPECT_EQ(model.ItemAt({"Source Data", "Species Data", "Agro"}), agro);
  EXPECT_EQ(model.ItemAt({"Source Data", "Passive Data"}), nullptr);
  EXPECT_EQ(model.ItemAt({}), nullptr);
  EXPECT_FALSE(achi->isEditable());

  // The item data: a variable's under its role, none for groups and roots or for no item.
  EXPECT_EQ(moisture->data(kItemDataRole).toUInt(), 9u);
  EXPECT_EQ(TreeModel::ItemData(moisture), 9u);
  EXPECT_EQ(TreeModel::ItemData(moisture->parent()), 0u);
  EXPECT_EQ(TreeModel::ItemData(nullptr), 0u);

  // The node an item shows, and the item of a node.
  const int nodes[2] = {};
  TreeModel::SetNode(*achi, &nodes[0]);
  TreeModel::SetNode(*moisture, &nodes[1]);
  EXPECT_EQ(TreeModel::NodeOf<int>(moisture), &nodes[1]);
  EXPECT_EQ(TreeModel::NodeOf<int>(agro), nullptr);
  EXPECT_EQ(model.ItemOfNode(&nodes[0]), achi);
  EXPECT_EQ(model.ItemOfNode(nullptr), nullptr);
}

// R (G (x, y), H (z)); H cannot be selected.
class TreeViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platformtest::qtApp(); }
  void SetUp() override {
    h->setSelectable(false);
    tree.expandAll();
  }
  MultiSelectTree tree;
  QStandardItem* x = tree.Model().AddItemAtPath("R", "G", "x", 1, 4);
  QStandardItem* y = tree.Model().AddItemAtPath("R", "G", "y", 2, 4);
  QStandardItem* z = tree.Model().AddItemAtPath("R", "H", "z", 3, 4);
  QStandardItem* g = x->parent();
  QStandardItem* h = z->parent();
};

TEST_F(TreeViewTest, TheRulesSelectInTheViewAndTheirCaretIsItsCurrentItem) {
  tree.Rules().Click(x, false, false);
  EXPECT_EQ(tree.CurrentItem(), x);
  tree.Rules().Click(z, false, true);  // x to z, but not H
  EXPECT_EQ(Texts(tree.SelectedItems()), "x y z");
  EXPECT_EQ(tree.selectionModel()->selectedIndexes().size(), 3);
  EXPECT_TRUE(tree.IsSelected(y));
  EXPECT_FALSE(tree.IsSelected(h));
  EXPECT_EQ(tree.CurrentItem(), z);
  tree.Rules().Click(y, true, false);
  EXPECT_EQ(Texts(tree.SelectedItems()), "x z");
  EXPECT_EQ(tree.CurrentItem(), y);
}

TEST_F(TreeViewTest, ADraggedBranchMovesWholeAfterATargetOfItsLevel) {
  QStandardItem* leaf = tree.Model().AddItem(x, "x1", 5);
  tree.expandAll();
  tree.resize(300, 300);
  tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  const auto drag = [this](const QStandardItem* from, const QStandardItem* onto) {
    const QPoint start = tree.visualRect(from->index()).center() + QPoint(20, 0);
    const QPoint end = tree.visualRect(onto->index()).center() + QPoint(20, 0);
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, start);
    QTest::qWait(TreeDrag::kMinimumPressMs + 20);
    QMouseEvent move(QEvent::MouseMove, end, tree.viewport()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(tree.viewport(), &move);
    EXPECT_TRUE(tree.Dragging());
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, end);
  };
  drag(x, z);  // to another group: after z
  EXPECT_EQ(Texts(tree.Model().Items()), "R G y H z x x1");
  EXPECT_EQ(leaf->parent(), x);
  EXPECT_EQ(tree.CurrentItem(), x);
  drag(z, x);  // within the group: z comes after x
  EXPECT_EQ(Texts(tree.Model().Items()), "R G y H x x1 z");
  drag(x, g);  // one level up: first under G
  EXPECT_EQ(Texts(tree.Model().Items()), "R G x x1 y H z");
}

}  // namespace
}  // namespace gradplot
