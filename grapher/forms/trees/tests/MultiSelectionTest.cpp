#include <gtest/gtest.h>

#include "forms/trees/MultiSelection.h"
#include "forms/trees/tests/MemoryTree.h"
#include "forms/trees/TreeDrag.h"
#include "forms/trees/TreeTips.h"

namespace gradplot {
namespace {

using testing::MemoryTree;
using testing::Node;

// a (b, c (d, e)), f (g) — nodes are created in depth-first order, so Selected() lists them so.
class MultiSelectionTest : public ::testing::Test {
 protected:
  MemoryTree tree;
  Node* a = tree.Add("a");
  Node* b = tree.Add("b", a);
  Node* c = tree.Add("c", a);
  Node* d = tree.Add("d", c);
  Node* e = tree.Add("e", c);
  Node* f = tree.Add("f");
  Node* g = tree.Add("g", f);
  MultiSelection selection{tree};
};

TEST_F(MultiSelectionTest, CtrlTogglesAndAPlainClickSelectsOnlyTheItem) {
  selection.Click(b, false, false);
  selection.Click(d, true, false);
  selection.Click(f, true, false);
  EXPECT_EQ(tree.Selected(), "b d f");
  selection.Click(f, true, false);  // Ctrl on the caret deselects it, the rest stays
  EXPECT_EQ(tree.Selected(), "b d");
  EXPECT_EQ(selection.GetSelectedCount(), 2);
  EXPECT_EQ(selection.GetFirstSelectedItem(), b);
  EXPECT_EQ(selection.GetNextSelectedItem(b), d);
  selection.Click(g, false, false);
  EXPECT_EQ(tree.Selected(), "g");
  selection.Click(nullptr, true, false);  // Ctrl beside every item changes nothing
  EXPECT_EQ(tree.Selected(), "g");
}

TEST_F(MultiSelectionTest, ShiftSpansVisibleItemsFromOneAnchorAndLeavesCollapsedOnes) {
  d->selected = true;
  c->expanded = false;  // d and e are hidden
  selection.Click(b, false, false);
  d->selected = true;
  selection.Click(f, false, true);  // from the caret b
  EXPECT_EQ(selection.Anchor(), b);
  EXPECT_EQ(tree.Selected(), "b c d f");  // d, collapsed, keeps its state
  selection.Click(a, false, true);  // again from b
  EXPECT_EQ(tree.Selected(), "a b d");
  selection.Click(nullptr, false, true);  // below the last item: b to the end, no caret
  EXPECT_EQ(tree.Selected(), "b c d f g");
  EXPECT_EQ(tree.Caret(), nullptr);
  EXPECT_FALSE(selection.SelectRange(e, nullptr));  // neither end is visible
}

TEST_F(MultiSelectionTest, ShiftArrowsGrowAndShrinkAndOtherKeysClear) {
  selection.Click(c, false, false);
  EXPECT_FALSE(selection.KeyDown(MultiSelection::kKeyDown, true));
  EXPECT_FALSE(selection.KeyDown(MultiSelection::kKeyDown, true));
  EXPECT_EQ(tree.Selected(), "c d e");
  EXPECT_FALSE(selection.KeyDown(MultiSelection::kKeyUp, true));
  EXPECT_EQ(tree.Selected(), "c d");
  // Shift (16) or Ctrl (17) alone keep the selection; a letter clears it.
  EXPECT_TRUE(selection.KeyDown(16, true));
  EXPECT_TRUE(selection.KeyDown(17, false));
  EXPECT_EQ(tree.Selected(), "c d");
  EXPECT_TRUE(selection.KeyDown('A', false));
  EXPECT_EQ(tree.Selected(), "");
  EXPECT_EQ(selection.Anchor(), nullptr);
}

TEST_F(MultiSelectionTest, DropRulesByLevel) {
  TreeDrag drag(selection);
  EXPECT_FALSE(drag.Begin(d, 79));
  EXPECT_FALSE(drag.Dragging());
  struct Case {
    Node* dragged;
    Node* target;
    DropPlace place;
  };
  const Case cases[] = {
      {d, b, DropPlace::kFirstChild},   // one level deeper than the target
      {b, c, DropPlace::kAfterTarget},  // same level
      {e, f, DropPlace::kNothing},      // two levels below
      {a, d, DropPlace::kNothing},      // onto a descendant
      {d, e, DropPlace::kAfterTarget},
  };
  for (const Case& k : cases) {
    ASSERT_TRUE(drag.Begin(k.dragged, 80));
    drag.SetDropTarget(k.target);
    EXPECT_EQ(drag.Drop(), k.place) << k.dragged->text << " onto " << k.target->text;
    EXPECT_FALSE(drag.Dragging());
  }
  ASSERT_TRUE(drag.Begin(d, 200));
  EXPECT_FALSE(drag.Hover(c));  // its own parent
  EXPECT_FALSE(drag.Hover(d));
  EXPECT_TRUE(drag.Hover(g));
  drag.Cancel();  // Escape
  EXPECT_EQ(drag.Drop(), DropPlace::kNothing);
  ASSERT_TRUE(drag.Begin(e, 100));
  drag.SetDropTarget(g);
  EXPECT_EQ(drag.Drop(false), DropPlace::kLastChild);
}

TEST(TreeDragTest, AutoScrollSpeedsUpFurtherOut) {
  EXPECT_EQ(TreeDrag::AutoScrollAt(50, 0, 100).direction, 0);
  EXPECT_EQ(TreeDrag::AutoScrollAt(5, 0, 100).period, 6);
  EXPECT_EQ(TreeDrag::AutoScrollAt(-200, 0, 100).period, 1);
  const AutoScroll down = TreeDrag::AutoScrollAt(135, 0, 100);
  EXPECT_EQ(down.direction, 1);
  EXPECT_EQ(down.period, 4);
}

TEST(TreeTipsTest, ToolIdsAndBaseTexts) {
  EXPECT_EQ(TipToolId(0x12345, ItemPart::kLabel, 3), 0x2345LL * 16);
  EXPECT_EQ(TipToolId(0x12345, ItemPart::kIcon, 3), 0x2345LL * 16 + 0x1000000 + 3);
  EXPECT_EQ(TipToolId(1, ItemPart::kStateIcon, 2), 16 + 0x2000002);
  EXPECT_EQ(TipToolId(1, ItemPart::kNone, 2), -1);
  EXPECT_EQ(BaseTipText(ItemPart::kIcon, 4, 0, "x"), "Image 4");
  EXPECT_EQ(BaseTipText(ItemPart::kStateIcon, 4, 2, "x"), "State 2");
  EXPECT_EQ(BaseTipText(ItemPart::kLabel, 4, 2, "Spec.1"), "\"Spec.1\"");
  EXPECT_EQ(BaseTipText(ItemPart::kNone, 4, 2, "x"), "");
}

}  // namespace
}  // namespace gradplot
